// The asset types that a load without a type tries, in this order.

#include "engine/animation/skeleton_data.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/templates/template.h"

namespace Engine {

template <>
Handle<Object> ReadAsset<Object>(std::string_view address) {
  for (const auto read : {ReadAsset<Sprite>, ReadAsset<SpriteAtlas>, ReadAsset<AudioClip>, ReadAsset<Template>,
                          ReadAsset<SkeletonData>, ReadAsset<TextAsset>}) {
    if (const Handle<Object> asset = read(address)) return asset;
  }
  return nullptr;
}

}  // namespace Engine
