// Singletons that scenes place themselves, and that settle among each other which one stays.
#pragma once

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/runtime.h"
#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

template <class T>
class PlacedSingleton : public Component {
 public:
  // Gives the stored one, else an active one from the scene, else a new one on an object of its
  // own.
  static Handle<T> Instance() {
    if (!Stored()) Stored() = SceneObject::FindActiveComponent<T>();
    if (!Stored()) Stored() = SceneObject::Create("")->AddComponent<T>();
    return Stored();
  }

 protected:
  // There is one slot for each T, whichever subclass fills it.
  static Handle<T>& Stored() { return Global<Slot>().instance; }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

// The first wins; later ones destroy their own scene object.
template <class T>
class PersistentComponentSingleton : public PlacedSingleton<T> {
 protected:
  void OnCreated() override {
    // Outside a run nothing is stored or destroyed, and isEnabled stays false.
    if (!Application::IsRunning()) return;
    if (!this->Stored()) this->Stored() = static_cast<T*>(this);
    // If Instance found this component before its OnCreated ran, it is already stored and counts
    // as the first.
    isEnabled = this->Stored().Get() == this;
    if (isEnabled) {
      this->GetObject().survivesSceneLoads = true;
    } else {
      Destroy(&this->GetObject());
    }
  }

  bool isEnabled = false;
};

// The newest wins; older ones are destroyed.
template <class T>
class ReplaceableComponentSingleton : public PlacedSingleton<T> {
 public:
  double InitializationTime() const { return initializationTime_; }

 protected:
  void OnCreated() override {
    if (!Application::IsRunning()) return;
    // Replaces the time of construction, so that the comparison below uses the moment OnCreated
    // ran.
    initializationTime_ = Time::Game();
    this->GetObject().survivesSceneLoads = true;
    for (const Handle<SceneObject>& root : SceneObject::Roots()) {
      for (const Handle<T>& other : root->GetComponentsInChildren<T>()) {
        // Strictly less, so this component does not destroy itself. One created at 5.0 removes
        // another from 2.0 but leaves one that also has 5.0.
        if (other->InitializationTime() < initializationTime_) Destroy(&other->GetObject());
      }
    }
    if (!this->Stored()) this->Stored() = static_cast<T*>(this);
  }

 private:
  double initializationTime_ = Time::Game();
};

}  // namespace Tavix
