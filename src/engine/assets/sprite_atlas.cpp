/*
 * Treats a folder of art as an atlas: the object holds only the folder's name, and each question
 * about a sprite goes to the asset index or the shared sprite loads.
 */
#include "engine/assets/sprite_atlas.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"

namespace Engine {
namespace {

struct AtlasRequests {
  Event<std::string, Action<Handle<SpriteAtlas>>> event;
};

}  // namespace

Handle<SpriteAtlas> SpriteAtlas::LoadAsset(std::string_view address) {
  if (!Assets::Index().HasFilesUnder(fmt::format("art/{}/", address))) return nullptr;
  return MakeObject<SpriteAtlas>(std::string(address));
}

Event<std::string, Action<Handle<SpriteAtlas>>>& SpriteAtlas::OnRequested() {
  return Global<AtlasRequests>().event;
}

// A sprite reads its own picture, so nothing here waits for the answer.
void SpriteAtlas::RequestUnlessLoaded(const std::string& name) {
  // Handlers get a null callback, so they must test it before calling.
  if (!Assets::IsLoaded<SpriteAtlas>(name)) OnRequested().InvokeGuarded(name, nullptr);
}

bool SpriteAtlas::Contains(std::string_view spriteName) const {
  return Assets::Index().FindByName(fmt::format("art/{}/{}.png", name_, spriteName)) != nullptr;
}

Handle<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
  if (spriteName.empty()) return nullptr;
  const Handle<Sprite> original = Assets::Get<Sprite>(fmt::format("{}/{}", name_, spriteName));
  // The original is shared and kept for the run; the copy lets the caller destroy its sprite
  // without touching that one.
  return original ? MakeObject<Sprite>(original->Data()) : nullptr;
}

}  // namespace Engine
