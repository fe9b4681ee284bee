// Finds pictures and glyphs in an atlas, and adds them when they are first needed.
#pragma once

#include "engine/assets/texture.h"
#include "engine/core/geometry.h"
#include "engine/render/texture_atlas.h"
#include "engine/text/font.h"

namespace Engine {

// The picture, halved for as long as it stays as fine as `pixelSize`. A damaged one is logged once and has no texture.
const AtlasEntry& PictureEntry(TextureAtlas& atlas, const Texture& texture, Vec2 pixelSize, bool grey);
const AtlasEntry& GlyphEntry(TextureAtlas& atlas, const GlyphRequest& request);
const AtlasEntry& WhiteEntry(TextureAtlas& atlas);

}  // namespace Engine
