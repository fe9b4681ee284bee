// Owns every pool: one for each template of scene objects, and one for each type of plain object.
#pragma once

#include "framework/pool/scene_object_pool.h"
#include "framework/singleton/component_singleton.h"

namespace Tavix {

class ObjectPoolManager : public ComponentSingleton<ObjectPoolManager> {
 public:
  template <class T>
  using PlainPool = ObjectPool<std::shared_ptr<T>>;

  // Without a factory the pool copies the template. The factory counts only when the pool is new.
  void WarmPool(Handle<SceneObject> prototype, int size, SceneObjectPool::Factory createFunc = {});

  // The object is active, at that position and angle in the world.
  Handle<SceneObject> Spawn(Handle<SceneObject> prototype, Handle<SceneObject> parent);
  Handle<SceneObject> Spawn(Handle<SceneObject> prototype, Vec2 position, Handle<SceneObject> parent);
  Handle<SceneObject> Spawn(Handle<SceneObject> prototype, Vec2 position, float rotation, Handle<SceneObject> parent);

  // Deactivates the object, whether or not it came from a pool.
  void Recycle(Handle<SceneObject> go);
  void RemovePool(Handle<SceneObject> prototype);

  size_t SpawnedCount() const { return spawnedObjects_.size(); }

  template <class T>
  PlainPool<T>& GetPool(typename PlainPool<T>::Factory createFunc = [] { return std::make_shared<T>(); }) {
    const TypeId type = TypeId::Of<T>();
    if (!plainObjectPools_.contains(type))
      plainObjectPools_.emplace(type, std::make_unique<PlainPool<T>>(std::move(createFunc), 1));
    return static_cast<PlainPool<T>&>(*plainObjectPools_.at(type));
  }

  // The object is as its last user left it.
  template <class T>
  std::shared_ptr<T> Spawn(typename PlainPool<T>::Factory createFunc = [] { return std::make_shared<T>(); }) {
    return GetPool<T>(std::move(createFunc)).Spawn();
  }

  template <class T>
  void Recycle(const std::shared_ptr<T>& obj) {
    if (plainObjectPools_.contains(TypeId::Of<T>())) {
      GetPool<T>(nullptr).Recycle(obj);
    } else {
      Log::Warning("No pool contains the object: {} ({})", fmt::ptr(obj.get()), TypeId::Of<T>().FullName());
    }
  }

  template <class T>
  void RemovePool() {
    plainObjectPools_.erase(TypeId::Of<T>());
  }

 private:
  using PoolsByObject = std::unordered_map<Handle<SceneObject>, std::shared_ptr<SceneObjectPool>>;

  void OnStart() override { poolParent_ = &GetObject(); }
  void ForgetSpawned(Handle<SceneObject> go) { spawnedObjects_.erase(go); }

  PoolsByObject templatePools_;
  PoolsByObject spawnedObjects_;
  std::unordered_map<TypeId, std::unique_ptr<IObjectPool>> plainObjectPools_;
  Handle<SceneObject> poolParent_;
};

}  // namespace Tavix
