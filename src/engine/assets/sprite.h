// A picture with its size on the canvas and its nine-slice borders.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/texture.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace Engine {

// A sprite can be destroyed while it is on screen, so whoever shows one keeps a copy of this.
struct SpriteData {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Vec2 size;     // in canvas units, which need not be the texture's pixels
  Edges border;  // in canvas units
};

class Sprite : public Object {
 public:
  explicit Sprite(SpriteData data) : data_(std::move(data)) {}

  // The address is "Atlas/Sprite".
  static Handle<Sprite> LoadAsset(std::string_view address);
  // The one shared sprite of that address, at once; null when there is none.
  static Handle<Sprite> FromAddress(std::string_view address);
  // One canvas unit for each pixel.
  static Handle<Sprite> Create(std::shared_ptr<const Texture> texture, std::string name = {}, Edges border = {});

  const SpriteData& Data() const { return data_; }
  const std::string& Name() const { return data_.name; }

 private:
  SpriteData data_;
};

}  // namespace Engine
