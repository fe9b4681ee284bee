// Finds or makes the one object of a singleton class. OnSingletonInit runs once the object is stored, so it may ask for
// its own Instance.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() {}
};

// Names the scene object of a component singleton:
//   static constexpr SingletonPathAttribute kSingletonPath{"Managers/Audio"};
struct SingletonPathAttribute {
  std::string_view PathInHierarchy;
};

// A plain singleton keeps its constructor private and makes this class a friend.
class SingletonCreator {
 public:
  SingletonCreator() = delete;

  // In this mode singletons are made outside a run too, do not survive scene loads, and are destroyed at once.
  static bool IsUnitTestMode();
  static void SetUnitTestMode(bool on);

  // Adopts an active T of the scene before it makes one. Leaves `instance` alone outside a run.
  template <class T>
  static Handle<T> CreateComponentSingleton(Handle<T>& instance) {
    if (!MayCreate()) return nullptr;
    instance = SceneObject::FindActiveComponent<T>();
    if (!instance) {
      const Handle<SceneObject> host = HostFor<T>();
      instance = host->AttachComponent(ComponentType::Of<T>()).template As<T>();
      host->CreateComponents();
    }
    static_cast<ISingleton&>(*instance).OnSingletonInit();
    return instance;
  }

  template <class T>
  static void CreateSingleton(std::unique_ptr<T>& instance) {
    if (std::is_default_constructible_v<T>) ThrowPublicConstructor(TypeId::Of<T>());
    instance.reset(new T());
    try {
      static_cast<ISingleton&>(*instance).OnSingletonInit();
    } catch (...) {
      instance.reset();
      throw;
    }
  }

  // At the end of the frame, or at once in the unit-test mode.
  static void DestroyHost(Handle<Component> singleton);

 private:
  template <class T>
  static Handle<SceneObject> HostFor() {
    const std::string name(TypeId::Of<T>().Name());
    if constexpr (requires { T::kSingletonPath; }) {
      const std::string_view path = T::kSingletonPath.PathInHierarchy;
      return path.empty() ? CreateRoot("Singleton of " + name) : FindOrBuild(path);
    }
    return CreateRoot(name);
  }

  static bool MayCreate();
  static Handle<SceneObject> CreateRoot(std::string name);
  static Handle<SceneObject> FindOrBuild(std::string_view path);
  [[noreturn]] static void ThrowPublicConstructor(TypeId type);
};

}  // namespace Tavix
