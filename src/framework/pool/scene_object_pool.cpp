/*
 * Keeps pooled scene objects under one root and follows their destruction. Each new item passes
 * through Adopt, which parents it and attaches a tracker. When that tracker goes, the object is
 * destroyed and forgotten, and then the listeners hear of it.
 */
#include "framework/pool/scene_object_pool.h"

#include "framework/utils/destroy_tracker.h"

namespace Tavix {

SceneObjectPool::SceneObjectPool(Factory createFunc, int capacity, Handle<SceneObject> parent,
                                 std::string_view typeName)
    : ObjectPool([this, create = std::move(createFunc)] { return Adopt(create()); }),
      self_(SceneObject::Create(fmt::format("[Template] {}", typeName), parent)) {
  self_->AddComponent<ObjectPoolTracer>()->SetPool(*this);
  // Done here and not by the base constructor, because Adopt needs the root, which is made after
  // the base.
  WarmPool(capacity);
}

void SceneObjectPool::Clear() {
  Destroy(self_);
  ObjectPool::Clear();
}

Handle<SceneObject> SceneObjectPool::Adopt(Handle<SceneObject> item) {
  OnRecycled(item);
  item->AddComponent<DestroyTracker>()->onDestroyed.Add({WatchLife(), [this, item] { OnItemDestroyed(item); }});
  return item;
}

void SceneObjectPool::OnItemDestroyed(Handle<SceneObject> item) {
  Destroy(item);  // It may be only the tracker that went.
  Forget(item);
  onItemDestroyed.Invoke(item);  // Last, because a listener may let go of the pool.
}

void SceneObjectPool::OnRecycled(const Handle<SceneObject>& item) {
  item->SetParent(self_, Keep::WorldPlacement);
}

void ObjectPoolTracer::SetPool(const SceneObjectPool& pool) {
  pool_ = &pool;
  // Once the pool has ended, the tracer's counts are 0 instead of following a dead pointer.
  poolLife_ = pool.WatchLife();
}

}  // namespace Tavix
