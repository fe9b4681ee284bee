/*
 * Puts sprites on images, or hands them back, by two paths. Show finds the sprite by its address
 * at once and starts a tracked load of the atlas without waiting for it, while Load awaits the
 * resource manager. Both build the sprite's name from a prefix and the quality's number, and both
 * end in null for a quality outside B to SS. The image itself changes only in the LoadSpriteByRes
 * that takes a sprite.
 */
#include "ui/resources/load_sprite_helper.h"

#include "engine/widgets/image.h"
#include "ui/resources/res_manager.h"

namespace Tavix::LoadSpriteHelper {
namespace {

// Four sprites whose names end in the number of their quality.
struct QualitySprites {
  // These are views, so they must name text that outlives every task that holds a copy, as the
  // literals below do.
  std::string_view atlas;
  std::string_view prefix;

  static bool Has(cfg::TypeQuality quality) {
    return quality >= cfg::TypeQuality::B && quality <= cfg::TypeQuality::SS;
  }
  // The enumerator's value is part of the sprite's name: a value of 3 gives "Daoju_Di_1_3" for a
  // background. Renumbering the enum would change which sprites are asked for.
  std::string NameOf(cfg::TypeQuality quality) const { return fmt::format("{}{}", prefix, static_cast<int>(quality)); }
};

constexpr QualitySprites kBackgrounds{Atlas_3, "Daoju_Di_1_"};
constexpr QualitySprites kFragmentMarks{"ItemsAtlas", "Huobi_Jianghun_Suipian_1_"};

Task<Handle<Sprite>> Load(QualitySprites sprites, cfg::TypeQuality quality) {
  if (!QualitySprites::Has(quality)) co_return nullptr;
  co_return co_await ResManager::LoadSpriteAsync(std::string(sprites.atlas), sprites.NameOf(quality));
}

// Finding a sprite decodes no picture, so there is nothing worth waiting for.
Handle<Sprite> Find(std::string_view atlas, std::string_view name) {
  if (atlas.empty() || name.empty()) return nullptr;
  // The handle is dropped on return. The call is there to enter the atlas in the resource
  // manager's tables, where Unload can find it.
  AssetHandle<SpriteAtlas> tracked;
  ResManager::TryLoadAssetAsync(atlas, tracked);
  return Sprite::FromAddress(fmt::format("{}/{}", atlas, name));
}

bool Show(Handle<Image> image, QualitySprites sprites, cfg::TypeQuality quality) {
  // A quality out of range goes on as a null sprite, so it is logged and answered with false like
  // a sprite that is not found.
  return LoadSpriteByRes(image, QualitySprites::Has(quality) ? Find(sprites.atlas, sprites.NameOf(quality)) : nullptr);
}

}  // namespace

bool LoadSpriteByRes(Handle<Image> image, Handle<Sprite> sprite) {
  if (!image) {
    Log::Info("==============LoadSpriteByRes   : image is null ==========================");
    return false;
  }
  if (!sprite) {
    Log::Info("==============LoadSpriteByRes   :  Load sprite is null ==========================");
    return false;
  }
  image->SetSprite(sprite);
  return true;
}

Task<bool> LoadSpriteByRes(Handle<Image> image, std::string atlas, std::string res) {
  co_return LoadSpriteByRes(image, Find(atlas, res));
}

bool SetItemBG(Handle<Image> image, cfg::TypeQuality quality) {
  return Show(image, kBackgrounds, quality);
}

bool SetItemSuiPian(Handle<Image> image, cfg::TypeQuality quality) {
  return Show(image, kFragmentMarks, quality);
}

Task<Handle<Sprite>> LoadItemBGByQuality(cfg::TypeQuality quality) {
  return Load(kBackgrounds, quality);
}

Task<Handle<Sprite>> LoadItemSuiPianyQuality(cfg::TypeQuality quality) {
  return Load(kFragmentMarks, quality);
}

}  // namespace Tavix::LoadSpriteHelper
