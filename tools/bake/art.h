// Turns SVG drawings into the pictures of an atlas. docs/assets.md describes the sources.
#pragma once

#include "bakery.h"

namespace Bake {

// Adds the sprite that `source` draws, or every sprite of it when it is a sheet, to the folder `atlas`.
void AddDrawing(Bakery& bakery, const fs::path& source, const fs::path& atlas);

}  // namespace Bake
