// Short operations on scene objects. Those that say so accept a null or destroyed object.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix::ObjectExtension {

// A destroyed object is null.
inline bool IsNull(Handle<Object> self) {
  return !self;
}
inline bool IsNotNull(Handle<Object> self) {
  return !IsNull(self);
}

}  // namespace Tavix::ObjectExtension

namespace Tavix::SceneObjectExtension {

// Both give null for a null object.
template <class T>
Handle<T> GetOrAddComponent(Handle<SceneObject> self) {
  return self ? self->GetOrAddComponent<T>() : nullptr;
}

template <class T>
Handle<T> FindInParents(Handle<SceneObject> self) {
  return self ? self->GetComponentInParent<T>() : nullptr;
}

// A copy at the parent's origin, unturned and unscaled.
Handle<SceneObject> InstantiateSelf(Handle<SceneObject> self, Handle<SceneObject> parent);

// The same for the object of a component, giving the copy's component.
template <std::derived_from<Component> T>
Handle<T> InstantiateSelf(Handle<T> self, Handle<SceneObject> parent) {
  return InstantiateSelf(Handle<SceneObject>(self ? &self->GetObject() : nullptr), parent)->template GetComponent<T>();
}

// Both ignore a null object.
void CustomSetActive(Handle<SceneObject> self, bool active);
inline void DestroySafe(Handle<SceneObject> self, float delay = 0) {
  Destroy(self, delay);
}

void SetLayerRecursively(Handle<SceneObject> self, const std::string& layer);
RectTransform& ToStretchParent(Handle<SceneObject> self);

void KeepAcrossScenes(Handle<SceneObject> self);
void KeepAcrossScenes(Handle<Component> self);

// Seconds until the object's own emitter has run once and the one-shot emitters below it are done; 0 for a null object.
float GetParticleSystemDuration(Handle<SceneObject> self);

constexpr bool IsRuntimeMode() {
  return true;
}

}  // namespace Tavix::SceneObjectExtension
