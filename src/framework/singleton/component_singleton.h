// The base of a manager that exists once, as a component on a scene object of its own that survives scene loads.
//
//   class AudioManager : public ComponentSingleton<AudioManager> { ... };
//   AudioManager::Instance()->PlayOneShot(...);
#pragma once

#include "engine/core/global.h"
#include "framework/singleton/singleton_creator.h"

namespace Tavix {

template <class T>
class ComponentSingleton : public Component, public ISingleton {
 public:
  // Made on first use. Null once its quit hook has run, and when it does not exist outside a run.
  static Handle<T> Instance() {
    Slot& slot = Global<Slot>();
    if (slot.instance || slot.isApplicationQuit) return slot.instance;
    return SingletonCreator::CreateComponentSingleton(slot.instance);
  }

  // Creates nothing, for code that cleans up.
  static Handle<T> ExistingInstance() { return Global<Slot>().instance; }

  static bool IsApplicationQuit() { return Global<Slot>().isApplicationQuit; }

  virtual void Dispose() {
    if (SingletonCreator::IsUnitTestMode()) {
      DestroyImmediate(GetObject().Root());
    } else {
      Destroy(&GetObject());
    }
  }

 protected:
  void OnApplicationQuit() override {
    Slot& slot = Global<Slot>();
    slot.isApplicationQuit = true;
    SingletonCreator::DestroyHost(std::exchange(slot.instance, nullptr));
  }

 private:
  struct Slot {
    Handle<T> instance;
    bool isApplicationQuit = false;
  };
};

// The same for a component that cannot derive from ComponentSingleton.
template <class T>
class ComponentSingletonProperty {
 public:
  static Handle<T> Instance() {
    Handle<T>& instance = Global<ComponentSingletonProperty>().instance_;
    return instance ? instance : SingletonCreator::CreateComponentSingleton(instance);
  }

  static void Dispose() {
    SingletonCreator::DestroyHost(std::exchange(Global<ComponentSingletonProperty>().instance_, nullptr));
  }

 private:
  Handle<T> instance_;
};

}  // namespace Tavix
