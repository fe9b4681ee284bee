// The resource manager's forms that give a component of a template's root instead of the root itself.
#pragma once

#include "engine/scene/component.h"
#include "ui/resources/res_manager.h"

namespace Tavix::ResManager {

// A hidden instance of a loaded template, which lasts until it is unloaded. Null when `asset` is no template.
Handle<SceneObject> PrototypeOf(Handle<Object> asset);

// Makes an instance of a template and tracks it under `key`.
Handle<SceneObject> InstantiateInternal(const std::string& key, Handle<Template> source, Vec2 position, float rotation,
                                        Handle<SceneObject> parent);

template <class T>
AssetHandle<T> ConvertHandleToComponent(AssetHandle<> handle) {
  const Handle<SceneObject> prototype = PrototypeOf(handle.Result());
  if (!prototype) throw std::runtime_error("The loaded asset cannot be converted to a scene object.");
  const Handle<T> component = prototype->GetComponent<T>();
  if (!component) throw std::runtime_error(fmt::format("Cannot GetComponent of Type {}.", TypeId::Of<T>().Name()));
  return AssetHandle<T>::Completed(component);
}

// The caller who starts the load gets null for a template without a T; later callers get an error.
template <class T>
bool TryLoadComponentAsync(const AssetKey& key, AssetHandle<T>& handle) {
  const bool starts = !IsLoaded(key) && !IsLoading(key);
  AssetHandle<Template> load;
  if (TryLoadAssetAsync(key, load)) {
    handle = ConvertHandleToComponent<T>(load);
    return true;
  }
  handle = load.Then<T>([starts](AssetHandle<Template> done) {
    if (!starts) return ConvertHandleToComponent<T>(done);
    const Handle<SceneObject> prototype = PrototypeOf(done.Result());
    return AssetHandle<T>::Completed(prototype ? prototype->GetComponent<T>() : nullptr);
  });
  return false;
}

template <class T>
Task<Handle<T>> LoadComponentAsync(AssetKey key) {
  AssetHandle<T> handle;
  TryLoadComponentAsync(key, handle);
  co_return co_await handle;
}

template <class T>
void LoadComponentAsync(AssetKey key, Action<Handle<T>> callback) {
  CallBackWith(LoadComponentAsync<T>(std::move(key)), std::move(callback));
}

template <class T>
bool TryInstantiateAsync(const AssetKey& key, Vec2 position, float rotation, Handle<SceneObject> parent,
                         AssetHandle<T>& handle) {
  AssetHandle<Template> load;
  const bool ready = TryLoadAssetAsync(key, load);
  handle = load.Then<T>([=](AssetHandle<Template> done) {
    ConvertHandleToComponent<T>(done);
    const Handle<SceneObject> instance = InstantiateInternal(key.text, done.Result(), position, rotation, parent);
    return AssetHandle<T>::Completed(instance->GetComponent<T>());
  });
  return ready;
}

template <class T>
Task<Handle<T>> InstantiateAsync(AssetKey key, Vec2 position, float rotation, Handle<SceneObject> parent) {
  AssetHandle<T> handle;
  TryInstantiateAsync<T>(key, position, rotation, parent, handle);
  co_return co_await handle;
}

template <class T>
void InstantiateAsync(AssetKey key, Vec2 position, float rotation, Handle<SceneObject> parent,
                      Action<Handle<T>> callback) {
  CallBackWith(InstantiateAsync<T>(std::move(key), position, rotation, parent), std::move(callback));
}

}  // namespace Tavix::ResManager
