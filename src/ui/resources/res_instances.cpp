// The resource manager's instances of templates.

#include "framework/utils/destroy_tracker.h"
#include "ui/resources/res_components.h"
#include "ui/resources/res_tables.h"

namespace Tavix::ResManager {
namespace {

// Takes a destroyed instance off its key's list, and unloads the key after the last one if auto
// release is on. When DestroyAllInstances does the destroying, the list is already out of the
// table, so this returns early and does not start another Unload.
void OnTrackerDestroyed(const std::string& key, Handle<SceneObject> instance) {
  ResTables& tables = ResTables::Get();
  const auto list = tables.instances.find(key);
  if (list == tables.instances.end()) return;
  std::erase(list->second, instance);
  // Unload takes the list out of the table, so `list` must not be used after this.
  if (tables.autoRelease && list->second.empty()) Unload(key);
}

}  // namespace

// Keeps one switched-off holder for each template, with a single instance under it that all
// callers share. The holder is switched off before the instance is made, so the instance is never
// put under an active parent. Unload destroys the holder and its table entry.
Handle<SceneObject> PrototypeOf(Handle<Object> asset) {
  const Handle<Template> source = asset.As<Template>();
  if (!source) return nullptr;
  Handle<SceneObject>& holder = ResTables::Get().prototypes[source];
  if (!holder) {
    holder = SceneObject::Create("Prototype");
    holder->survivesSceneLoads = true;
    holder->SetActive(false);
  }
  // A later call finds the first call's child; a holder that has lost its child gets a new one.
  return holder->ChildCount() > 0 ? holder->Child(0) : source->Instantiate(holder);
}

Handle<SceneObject> InstantiateInternal(const std::string& key, Handle<Template> source, Vec2 position, float rotation,
                                        Handle<SceneObject> parent) {
  // A failed load arrives here as a null template.
  if (!source) throw NullReferenceError(fmt::format("Instantiated Object of type 'SceneObject' is null. ({})", key));
  const Handle<SceneObject> instance = source->Instantiate(parent);
  instance->Transform().SetWorldPosition(position);
  // The requested rotation is in the world, so the parent's is taken off: 90 under a parent turned
  // by 30 sets 60.
  instance->Transform().SetRotation(rotation - (parent ? parent->Transform().WorldRotation() : 0));

  // The tracker ties the instance to its key, so destroying it by any route that fires onDestroyed
  // also updates the table.
  const Handle<DestroyTracker> tracker = instance->GetOrAddComponent<DestroyTracker>();
  tracker->Key = key;
  tracker->onDestroyed.Add([key, instance] { OnTrackerDestroyed(key, instance); });
  ResTables::Get().instances[key].push_back(instance);
  return instance;
}

bool TryInstantiateAsync(const AssetKey& key, Vec2 position, float rotation, Handle<SceneObject> parent,
                         AssetHandle<SceneObject>& handle) {
  AssetHandle<Template> load;
  const bool ready = TryLoadAssetAsync(key, load);
  // An invalid load is answered with a completed handle that holds null and the error, so a caller
  // that awaits it gets an answer.
  if (!ready && !load.IsValid()) {
    handle = AssetHandle<SceneObject>::Completed(nullptr, fmt::format("Load Operation was invalid: {}.", key.text));
    Log::Error("{}", handle.Error());
    return false;
  }
  // The load may finish after this call has returned, so the lambda copies all it needs, including
  // the key that came by reference.
  handle = load.Then<SceneObject>([=](AssetHandle<Template> done) {
    return AssetHandle<SceneObject>::Completed(
        InstantiateInternal(key.text, done.Result(), position, rotation, parent));
  });
  return ready;
}

Task<Handle<SceneObject>> InstantiateAsync(AssetKey key, Vec2 position, float rotation, Handle<SceneObject> parent) {
  AssetHandle<SceneObject> handle;
  TryInstantiateAsync(key, position, rotation, parent, handle);
  co_return co_await handle;
}

// Passes a zero position and rotation in world terms, so a parent's own place and turn do not
// shift the instance.
Task<Handle<SceneObject>> InstantiateAsync(AssetKey key, Handle<SceneObject> parent) {
  return InstantiateAsync(std::move(key), {}, 0, parent);
}

void InstantiateAsync(AssetKey key, Vec2 position, float rotation, Handle<SceneObject> parent,
                      Action<Handle<SceneObject>> callback) {
  CallBackWith(InstantiateAsync(std::move(key), position, rotation, parent), std::move(callback));
}

void InstantiateAsync(AssetKey key, Handle<SceneObject> parent, Action<Handle<SceneObject>> callback) {
  CallBackWith(InstantiateAsync(std::move(key), parent), std::move(callback));
}

// The list leaves the table before anything is destroyed. Otherwise OnTrackerDestroyed would erase
// from the list during this walk, and could unload the key at its last instance. The newest
// instance goes first.
void DestroyAllInstances(const AssetKey& key) {
  const auto list = ResTables::Get().instances.extract(key.text);
  if (!list) return;
  for (const Handle<SceneObject>& instance : list.mapped() | std::views::reverse) DestroyInstance(instance);
}

void DestroyAllInstances(const AssetReference& reference) {
  // Turning the reference into a key throws InvalidKeyError when it holds no GUID, so the warning
  // below is for valid references only.
  if (IsInstantiated(reference)) return DestroyAllInstances(AssetKey(reference));
  Log::Warning("AssetReference '{}' has not been instantiated. 0 Instances destroyed.", reference.ToString());
}

void DestroyInstance(Handle<Object> object) {
  const Handle<Component> component = object.As<Component>();
  Destroy(component ? Handle<SceneObject>(&component->GetObject()) : object.As<SceneObject>());
}

bool IsInstantiated(const AssetKey& key) {
  return ResTables::Get().instances.contains(key.text);
}

int InstantiatedCount(const AssetKey& key) {
  // The check comes first because operator[] would add an empty list, and IsInstantiated would
  // then answer true.
  return IsInstantiated(key) ? static_cast<int>(ResTables::Get().instances[key.text].size()) : 0;
}

int InstantiatedObjectsCount() {
  int count = 0;
  for (const auto& [key, instances] : ResTables::Get().instances) count += static_cast<int>(instances.size());
  return count;
}

bool AutoReleaseInstantiatedAssets() {
  return ResTables::Get().autoRelease;
}

// Takes effect at the next destruction; switching it on does not unload keys whose instances are
// already gone.
void SetAutoReleaseInstantiatedAssets(bool release) {
  ResTables::Get().autoRelease = release;
}

}  // namespace Tavix::ResManager
