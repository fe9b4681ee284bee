// A pool of scene objects. The idle ones sit under its root, and one that somebody destroys leaves the pool.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/pool/object_pool.h"

namespace Tavix {

class SceneObjectPool : public ObjectPool<Handle<SceneObject>>, public Owner {
 public:
  SceneObjectPool(Factory createFunc, int capacity, Handle<SceneObject> parent, std::string_view typeName);

  Handle<SceneObject> Self() const { return self_; }

  // Destroys the root, and the idle objects with it.
  void Clear() override;

  // Also for an object that the pool forgot when it was cleared.
  Event<Handle<SceneObject>> onItemDestroyed;

 private:
  Handle<SceneObject> Adopt(Handle<SceneObject> item);
  void OnItemDestroyed(Handle<SceneObject> item);
  void OnRecycled(const Handle<SceneObject>& item) override;
  std::string Describe(const Handle<SceneObject>& item) const override { return item->Name(); }

  Handle<SceneObject> self_;
};

// Marks a pool's root, and shows the pool's counts to whoever inspects the scene.
class ObjectPoolTracer : public Component {
 public:
  void SetPool(const SceneObjectPool& pool);

  int TotalCount() const { return HasPool() ? pool_->TotalCount() : 0; }
  int UsedCount() const { return HasPool() ? pool_->UsedCount() : 0; }

 private:
  bool HasPool() const { return pool_ && !poolLife_.HasEnded(); }

  const IObjectPool* pool_ = nullptr;
  LifeWatch poolLife_;
};

}  // namespace Tavix
