/*
 * Hands out scene objects made from a template and takes them back, with one pool for each
 * template. Spawn records which pool an object came from, and Recycle follows that record back.
 * The record goes when the object is recycled or destroyed.
 */
#include "framework/pool/object_pool_manager.h"

namespace Tavix {

void ObjectPoolManager::WarmPool(Handle<SceneObject> prototype, int size, SceneObjectPool::Factory createFunc) {
  if (!templatePools_.contains(prototype)) {
    if (!createFunc) createFunc = [prototype] { return prototype->Clone(nullptr); };
    const auto pool = std::make_shared<SceneObjectPool>(std::move(createFunc), 0, poolParent_, prototype->Name());
    pool->onItemDestroyed.Add({this, &ObjectPoolManager::ForgetSpawned});
    templatePools_.emplace(prototype, pool);
  }
  templatePools_.at(prototype)->WarmPool(size);
}

Handle<SceneObject> ObjectPoolManager::Spawn(Handle<SceneObject> prototype, Handle<SceneObject> parent) {
  return Spawn(prototype, Vec2{}, parent);
}

Handle<SceneObject> ObjectPoolManager::Spawn(Handle<SceneObject> prototype, Vec2 position, Handle<SceneObject> parent) {
  return Spawn(prototype, position, 0, parent);
}

Handle<SceneObject> ObjectPoolManager::Spawn(Handle<SceneObject> prototype, Vec2 position, float rotation,
                                             Handle<SceneObject> parent) {
  // Objects in use count towards the 1, so this mainly ensures that the pool exists; the pool's
  // own Spawn makes another when none is idle.
  WarmPool(prototype, 1);
  const auto pool = templatePools_.at(prototype);
  const Handle<SceneObject> go = pool->Spawn();
  spawnedObjects_[go] = pool;
  go->SetParent(parent, Keep::WorldPlacement);
  go->Transform().SetWorldPosition(position);
  // The angle is set relative to the parent: 90 in the world under a parent at 30 becomes 60.
  go->Transform().SetRotation(rotation - (parent ? parent->Transform().WorldRotation() : 0));
  go->SetActive(true);
  return go;
}

void ObjectPoolManager::Recycle(Handle<SceneObject> go) {
  go->SetActive(false);
  if (const auto record = spawnedObjects_.extract(go)) {
    record.mapped()->Recycle(go);
  } else {
    Log::Warning("No pool contains the object: {}", go->Name());
  }
}

void ObjectPoolManager::RemovePool(Handle<SceneObject> prototype) {
  // Objects still handed out keep the cleared pool alive through their records; recycling one then
  // deactivates it and gives a warning.
  if (const auto record = templatePools_.extract(prototype)) record.mapped()->Clear();
}

}  // namespace Tavix
