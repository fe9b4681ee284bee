/*
 * Keeps the tables of tracked loads. A key enters `loading` when TrackedLoad starts it, and
 * FinishLoad moves it to `loaded` when its handle is done; callers who ask in between, or later,
 * get the same handle. Unload takes the key out of whichever table holds it, together with what
 * was made from the asset. Scenes pass these tables by.
 */
#include "ui/resources/res_manager.h"

#include "ui/resources/res_tables.h"

namespace Tavix::ResManager {
namespace {

Task<> ReleaseWhenDone(AssetHandle<> handle) {
  co_await handle;
  handle.Release();
}

Task<> FinishLoad(std::string key, AssetHandle<> handle) {
  co_await handle;
  ResTables& tables = ResTables::Get();
  const auto entry = tables.loading.find(key);
  // The key was unloaded in flight, and may be loading anew.
  if (entry == tables.loading.end() || entry->second != handle) co_return;
  // Both tables are up to date before the event, so a listener that asks finds the key loaded and
  // no longer loading.
  tables.loaded[key] = handle;
  tables.loading.erase(entry);
  tables.onAssetLoaded.Invoke(key, handle);
}

}  // namespace

AssetHandle<> TrackedLoad(const std::string& key, AssetHandle<> (*start)(const std::string& key)) {
  ResTables& tables = ResTables::Get();
  if (const auto loaded = tables.loaded.find(key); loaded != tables.loaded.end()) {
    // A handle that is no longer valid is dropped, and the load starts afresh below.
    if (loaded->second.IsValid()) return loaded->second;
    tables.loaded.erase(loaded);
  }
  if (const auto loading = tables.loading.find(key); loading != tables.loading.end()) return loading->second;

  // The entry must exist before FinishLoad is called, since FinishLoad gives up on a key that it
  // does not find here.
  const AssetHandle<> handle = tables.loading[key] = start(key);
  FinishLoad(key, handle);
  return handle;
}

void Unload(const AssetKey& key) {
  ResTables& tables = ResTables::Get();
  // The key leaves its table first, so it counts as neither loaded nor loading while its instances
  // are destroyed.
  auto entry = tables.loading.extract(key.text);
  if (!entry) entry = tables.loaded.extract(key.text);
  if (!entry) return Log::Warning("Cannot Unload '{}': It is not loading or loaded.", key.text);

  DestroyAllInstances(key);
  DestroyAllSprite(key.text);
  // The prototype is found through the asset, so this must come before the handle is released.
  // PrototypeOf makes no entry for null, so an asset that is no template has nothing to destroy
  // here.
  if (const auto prototype = tables.prototypes.extract(entry.mapped().Result().As<Template>()))
    Destroy(prototype.mapped());
  entry.mapped().Release();
  tables.onAssetUnloaded.Invoke(key.text);
}

// Leaves a key alone that is still loading.
void UnloadIfLoaded(const AssetKey& key) {
  if (IsLoaded(key)) Unload(key);
}

bool IsLoaded(const AssetKey& key) {
  return ResTables::Get().loaded.contains(key.text);
}

bool IsLoading(const AssetKey& key) {
  return ResTables::Get().loading.contains(key.text);
}

std::vector<Handle<Object>> LoadedAssets() {
  std::vector<Handle<Object>> assets;
  for (const auto& [key, handle] : ResTables::Get().loaded) assets.push_back(handle.Result());
  return assets;
}

int LoadedAssetsCount() {
  return static_cast<int>(ResTables::Get().loaded.size());
}

int LoadingAssetsCount() {
  return static_cast<int>(ResTables::Get().loading.size());
}

Event<std::string, AssetHandle<>>& OnAssetLoaded() {
  return ResTables::Get().onAssetLoaded;
}

Event<std::string>& OnAssetUnloaded() {
  return ResTables::Get().onAssetUnloaded;
}

AssetHandle<Scene> LoadSceneAsync(const AssetKey& key, LoadSceneMode loadMode, bool activateOnLoad, int /*priority*/) {
  return Scene::LoadAsync(key.text, loadMode, activateOnLoad);
}

AssetHandle<Scene> UnloadSceneAsync(AssetHandle<Scene> load, bool autoReleaseHandle) {
  const AssetHandle<Scene> unload = Scene::UnloadAsync(std::move(load));
  // The caller's handle is released too once the unload is done; pass false to keep using it after
  // that.
  if (autoReleaseHandle) ReleaseWhenDone(unload);
  return unload;
}

AssetHandle<Scene> UnloadSceneAsync(Handle<Scene> scene, bool autoReleaseHandle) {
  return UnloadSceneAsync(AssetHandle<Scene>::Completed(scene), autoReleaseHandle);
}

}  // namespace Tavix::ResManager
