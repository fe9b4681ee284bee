// Writes a picture of the art again so that the game decodes it sooner.
#pragma once

#include "files.h"

namespace Bake {

// The art's renderer filters most rows of a picture by the Paeth predictor, whose undoing takes the game a third of the
// picture's decoding, and a start decodes every picture it shows. This writes the rows of an 8-bit RGB or RGBA picture
// again, each by the row above it: the pixels stay the same and the file grows by a few per cent. Any other picture is
// left as it is. `scratch` is a free file name.
void RefilterPng(const fs::path& file, const fs::path& scratch);

}  // namespace Bake
