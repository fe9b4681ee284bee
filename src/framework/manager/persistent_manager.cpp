/*
 * Keeps the one manager's handle in a global slot, which Init fills with a component on a new root
 * object that survives scene loads.
 */
#include "framework/manager/persistent_manager.h"

#include "engine/core/global.h"

namespace Tavix {

Handle<PersistentManager> PersistentManager::Instance() {
  return Global<Handle<PersistentManager>>();
}

void PersistentManager::Init() {
  if (Instance()) return;
  const auto root = SceneObject::Create("PersistentRoot");
  root->survivesSceneLoads = true;
  Global<Handle<PersistentManager>>() = root->AddComponent<PersistentManager>();
}

}  // namespace Tavix
