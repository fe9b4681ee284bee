// The game's one door to its assets. Each key has one tracked load that all callers share, and there is no count of
// users: one Unload releases the asset for everybody. A failed load gives null, and stays loaded until it is unloaded.
//
//   co_await ResManager::LoadAssetAsync<SpriteAtlas>("CommonAtlas");
//
// To show a sprite, see load_sprite_helper.h. The rarer operations are in res_components.h and res_remote.h.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/scene.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/templates/template.h"
#include "ui/resources/asset_key.h"

namespace Tavix::ResManager {

// The untyped core of TryLoadAssetAsync.
AssetHandle<> TrackedLoad(const std::string& key, AssetHandle<> (*start)(const std::string& key));

// Answers whether the asset is ready now. A key that is loaded as another type gives this caller null.
template <class T>
bool TryLoadAssetAsync(const AssetKey& key, AssetHandle<T>& handle) {
  handle = TrackedLoad(key.text, [](const std::string& name) -> AssetHandle<> { return Assets::LoadAsync<T>(name); });
  return handle.IsDone();
}

template <class T>
Task<Handle<T>> LoadAssetAsync(AssetKey key) {
  AssetHandle<T> handle;
  TryLoadAssetAsync(key, handle);
  co_return co_await handle;
}

// The callback forms call back inside the call when the asset is loaded already.
template <class T>
Task<> CallBackWith(Task<T> result, Action<T> callback) {
  callback(co_await result);
}

template <class T>
void LoadAssetAsync(AssetKey key, Action<Handle<T>> callback) {
  CallBackWith(LoadAssetAsync<T>(std::move(key)), std::move(callback));
}

// Also destroys the key's instances and cached sprites. What is on screen or playing keeps its data.
void Unload(const AssetKey& key);
// For a screen that closes: another may have unloaded the key already, which Unload warns about.
void UnloadIfLoaded(const AssetKey& key);

bool IsLoaded(const AssetKey& key);
bool IsLoading(const AssetKey& key);
std::vector<Handle<Object>> LoadedAssets();
int LoadedAssetsCount();
int LoadingAssetsCount();

Event<std::string, AssetHandle<>>& OnAssetLoaded();
Event<std::string>& OnAssetUnloaded();

// Instances of templates. The position is in the world, and the forms without one place the instance at its origin.
// A template that cannot be loaded ends the task with a NullReferenceError.

bool TryInstantiateAsync(const AssetKey& key, Vec2 position, float rotation, Handle<SceneObject> parent,
                         AssetHandle<SceneObject>& handle);
Task<Handle<SceneObject>> InstantiateAsync(AssetKey key, Vec2 position, float rotation, Handle<SceneObject> parent);
Task<Handle<SceneObject>> InstantiateAsync(AssetKey key, Handle<SceneObject> parent);
void InstantiateAsync(AssetKey key, Vec2 position, float rotation, Handle<SceneObject> parent,
                      Action<Handle<SceneObject>> callback);
void InstantiateAsync(AssetKey key, Handle<SceneObject> parent, Action<Handle<SceneObject>> callback);

void DestroyAllInstances(const AssetKey& key);
void DestroyAllInstances(const AssetReference& reference);
// Of a component, its scene object.
void DestroyInstance(Handle<Object> object);

bool IsInstantiated(const AssetKey& key);
int InstantiatedCount(const AssetKey& key);
int InstantiatedObjectsCount();

// Whether a key is unloaded when its last instance is destroyed; true at first.
bool AutoReleaseInstantiatedAssets();
void SetAutoReleaseInstantiatedAssets(bool release);

// Sprites are cached until their atlas is unloaded. One that is not found gives null.

Task<Handle<Sprite>> LoadSpriteAsync(std::string atlasName, std::string spriteName);
void LoadSpriteAsync(std::string atlasName, std::string spriteName, Action<Handle<Sprite>> callback);
Task<Handle<SpriteAtlas>> LoadSpriteAtlasAsync(std::string atlasName);
void LoadSpriteAtlasAsync(std::string atlasName, Action<Handle<SpriteAtlas>> callback);

Handle<Sprite> GetSprite(const std::string& atlasName, std::string_view spriteName);
void CacheSprite(const std::string& atlasName, std::string spriteName, Handle<Sprite> sprite);
void DestroyAllSprite(const std::string& atlasName);
bool IsSpriteAtlas(const AssetKey& key);

// Scenes are not tracked. Every load ends in the next frame, so the priority has nothing to decide.

AssetHandle<Scene> LoadSceneAsync(const AssetKey& key, LoadSceneMode loadMode, bool activateOnLoad = true,
                                  int priority = 100);
AssetHandle<Scene> UnloadSceneAsync(AssetHandle<Scene> load, bool autoReleaseHandle = true);
AssetHandle<Scene> UnloadSceneAsync(Handle<Scene> scene, bool autoReleaseHandle = true);

}  // namespace Tavix::ResManager
