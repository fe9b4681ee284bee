#include "engine/assets/sprite.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/core/frame_loop.h"

namespace Engine {
namespace {

Vec2 SizeOf(const Texture& texture, float pixelsPerUnit) {
  return {static_cast<float>(texture.Width()) / pixelsPerUnit, static_cast<float>(texture.Height()) / pixelsPerUnit};
}

// The baker writes this file only for a sprite that is scaled or sliced.
void ReadLayout(const AssetFile& file, SpriteData& sprite) {
  float pixelsPerUnit = 0;
  Edges& border = sprite.border;
  std::istringstream numbers(file.Read());
  numbers >> pixelsPerUnit >> border.left >> border.top >> border.right >> border.bottom;
  if (!numbers || pixelsPerUnit <= 0) throw std::runtime_error(fmt::format("{} is damaged", file.path.string()));
  sprite.size = SizeOf(*sprite.texture, pixelsPerUnit);
}

}  // namespace

Handle<Sprite> Sprite::LoadAsset(std::string_view address) {
  const AssetFile* picture = Assets::Index().FindByName(fmt::format("art/{}.png", address));
  if (!picture) return nullptr;

  SpriteData sprite{std::string(picture->BaseName()), Texture::FromFile(picture->path)};
  sprite.size = SizeOf(*sprite.texture, 1);
  if (const AssetFile* layout = Assets::Index().FindByName(fmt::format("art/{}.layout", address))) {
    ReadLayout(*layout, sprite);
  }
  // While the frame loop hurries, a screen is coming up that will draw its pictures in a frame or two.
  if (FrameLoop::IsHurried()) sprite.texture->DecodeAhead();
  SpriteAtlas::RequestUnlessLoaded(std::string(address.substr(0, address.find('/'))));
  return MakeObject<Sprite>(std::move(sprite));
}

Handle<Sprite> Sprite::FromAddress(std::string_view address) {
  return Assets::Get<Sprite>(address);
}

Handle<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, std::string name, Edges border) {
  const Vec2 size = SizeOf(*texture, 1);
  return MakeObject<Sprite>(SpriteData{std::move(name), std::move(texture), size, border});
}

}  // namespace Engine
