// The sprites of one folder of art. Loading it reads no picture.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/event.h"

namespace Engine {

class SpriteAtlas : public Object {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

  static Handle<SpriteAtlas> LoadAsset(std::string_view address);

  // Raised when a sprite is first used while its atlas is not loaded, with a callback that takes the atlas.
  static Event<std::string, Action<Handle<SpriteAtlas>>>& OnRequested();
  static void RequestUnlessLoaded(const std::string& name);

  const std::string& Name() const { return name_; }
  bool Contains(std::string_view spriteName) const;
  // A new sprite that the caller may destroy, or null. All sprites of one name share their texture.
  Handle<Sprite> GetSprite(std::string_view spriteName) const;

 private:
  std::string name_;
};

}  // namespace Engine
