// Puts sprites on images, in one line and with nothing to await:
//
//   LoadSpriteHelper::LoadSpriteByRes(icon, item.AltasName, item.Icon);
//   LoadSpriteHelper::SetItemBG(frame, item.Quality);
//
// The image has its sprite when the call returns, so a late load can never overwrite a newer one or a rebound cell.
#pragma once

#include <string>
#include <string_view>

#include "config/core/quality.h"
#include "engine/assets/sprite.h"
#include "engine/core/task.h"
#include "framework/namespace.h"

namespace Engine {
class Image;
}

namespace Tavix::LoadSpriteHelper {

inline constexpr std::string_view Atlas_3 = "CommonAtlas";

// These answer whether the sprite was put on the image; otherwise the image is left as it was.
bool LoadSpriteByRes(Handle<Image> image, Handle<Sprite> sprite);
// The task is done already. The atlas becomes a tracked load of the resource manager.
Task<bool> LoadSpriteByRes(Handle<Image> image, std::string atlas, std::string res);
bool SetItemBG(Handle<Image> image, cfg::TypeQuality quality);
bool SetItemSuiPian(Handle<Image> image, cfg::TypeQuality quality);

// An item's background and its fragment mark; null for an unknown quality.
Task<Handle<Sprite>> LoadItemBGByQuality(cfg::TypeQuality quality);
Task<Handle<Sprite>> LoadItemSuiPianyQuality(cfg::TypeQuality quality);

}  // namespace Tavix::LoadSpriteHelper
