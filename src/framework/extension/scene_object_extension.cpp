/*
 * Copies, switches and marks scene objects, and works out how long their particle effects run.
 * Copies are made under the given parent first and have their local placement reset afterwards.
 */
#include "framework/extension/scene_object_extension.h"

#include "framework/components/particle_emitter.h"
#include "framework/extension/transform_extension.h"

namespace Tavix::SceneObjectExtension {

Handle<SceneObject> InstantiateSelf(Handle<SceneObject> self, Handle<SceneObject> parent) {
  if (!self) throw std::invalid_argument("self");
  const Handle<SceneObject> copy = self->Clone(parent);
  TransformExtension::ResetTRS(copy);
  return copy;
}

void CustomSetActive(Handle<SceneObject> self, bool active) {
  // Calls SetActive only when the object's own flag would change.
  if (self && self->IsActiveSelf() != active) self->SetActive(active);
}

void SetLayerRecursively(Handle<SceneObject> self, const std::string& layer) {
  self->layer = layer;
  for (const Handle<SceneObject>& child : self->Children()) SetLayerRecursively(child, layer);
}

RectTransform& ToStretchParent(Handle<SceneObject> self) {
  self->Transform().Fill();
  return self->Transform();
}

void KeepAcrossScenes(Handle<SceneObject> self) {
  self->survivesSceneLoads = true;
}

void KeepAcrossScenes(Handle<Component> self) {
  self->GetObject().survivesSceneLoads = true;
}

float GetParticleSystemDuration(Handle<SceneObject> self) {
  if (!self) return 0;
  const auto own = self->GetComponent<ParticleEmitter>();
  // The object's own emitter counts even when it loops, but without its start delay. Below,
  // looping emitters are skipped and delays are added: an own loop of 2 seconds and a one-shot of
  // 3 delayed by 0.5 give 3.5.
  float duration = own ? own->duration : 0;
  for (const auto& emitter : self->GetComponentsInChildren<ParticleEmitter>()) {
    if (!emitter->loop) duration = std::max(duration, emitter->duration + emitter->startDelay);
  }
  return duration;
}

}  // namespace Tavix::SceneObjectExtension
