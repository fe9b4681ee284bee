/*
 * Routes the engine's atlas requests into the resource manager. Start-up creates an object with
 * this component, and while the component is enabled, a request and its callback go straight on to
 * LoadSpriteAtlasAsync.
 */
#include "ui/resources/sprite_atlas_binding_manager.h"

#include "framework/manager/persistent_manager.h"
#include "ui/resources/res_manager.h"

namespace Tavix {

void SpriteAtlasBindingManager::OnInitialized() {
  // Init comes first because the next line already uses the instance.
  PersistentManager::Init();
  SceneObject::Create("SpriteAtlasBindingManager", &PersistentManager::Instance()->GetObject())
      ->AddComponent<SpriteAtlasBindingManager>();
}

void SpriteAtlasBindingManager::RequestAtlas(std::string atlasName, Action<Handle<SpriteAtlas>> callback) {
  ResManager::LoadSpriteAtlasAsync(std::move(atlasName), std::move(callback));
}

void SpriteAtlasBindingManager::OnEnabled() {
  SpriteAtlas::OnRequested().Add({this, &SpriteAtlasBindingManager::RequestAtlas});
}

void SpriteAtlasBindingManager::OnDisabled() {
  SpriteAtlas::OnRequested().Remove({this, &SpriteAtlasBindingManager::RequestAtlas});
}

}  // namespace Tavix
