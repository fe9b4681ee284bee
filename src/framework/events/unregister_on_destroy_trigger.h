// Ends a set of registrations when its scene object is destroyed.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/unregister.h"

namespace Tavix {

class UnregisterOnDestroyTrigger : public Component {
 public:
  void AddUnregister(const IUnregister& unregister);
  void RemoveUnregister(const IUnregister& unregister);

 private:
  void OnDestroyed() override;

  IUnregisterList unregisters_;
};

namespace UnregisterExtension {

void UnregisterWhenSceneObjectDestroyed(const IUnregister& self, Handle<SceneObject> go);

}  // namespace UnregisterExtension
}  // namespace Tavix
