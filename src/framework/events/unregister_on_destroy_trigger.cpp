#include "framework/events/unregister_on_destroy_trigger.h"

#include "framework/extension/collection_extension.h"

namespace Tavix {

void UnregisterOnDestroyTrigger::AddUnregister(const IUnregister& unregister) {
  ICollectionExtension::AddUnique(unregisters_.UnregisterList, unregister);
}

void UnregisterOnDestroyTrigger::RemoveUnregister(const IUnregister& unregister) {
  std::erase(unregisters_.UnregisterList, unregister);
}

void UnregisterOnDestroyTrigger::OnDestroyed() {
  UnregisterListExtension::UnregisterAll(unregisters_);
}

void UnregisterExtension::UnregisterWhenSceneObjectDestroyed(const IUnregister& self, Handle<SceneObject> go) {
  go->GetOrAddComponent<UnregisterOnDestroyTrigger>()->AddUnregister(self);
}

}  // namespace Tavix
