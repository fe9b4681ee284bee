/*
 * Opens templates as scenes and keeps a global list of the active ones. Loading fetches the
 * template and wraps it in a scene; activation makes the objects and enters the scene in the list.
 * Dismantling takes it out again, destroys its root and raises the unload event.
 */
#include "engine/assets/scene.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/wait.h"
#include "engine/templates/template.h"

namespace Engine {
namespace {

struct OpenScenes {
  std::vector<Handle<Scene>> scenes;
  Event<std::string> onUnloaded;
};

Task<> Unload(AssetHandle<Scene> load, std::shared_ptr<LoadOperation> operation) {
  // A load still under way is waited for, so that its scene is destroyed rather than left behind.
  co_await load.WhenDone();
  co_await Wait(Phase::FrameStart, 1);
  const Handle<Scene> scene = load.Result();
  const bool wasLoaded = static_cast<bool>(scene);
  DestroyImmediate(scene);
  load.Release();
  operation->Complete(nullptr, wasLoaded ? "" : "The scene is not loaded");
}

void ClearStage() {
  // The list is emptied before the loop, because Dismantle erases from it and would otherwise
  // change the vector being walked.
  for (const Handle<Scene>& scene : std::exchange(Global<OpenScenes>().scenes, {})) DestroyImmediate(scene);
  // Walks a copy, since destroying roots changes the original. The null test skips a root that
  // went with an earlier one.
  for (const Handle<SceneObject>& root : std::vector(SceneObject::Roots())) {
    if (root && !root->survivesSceneLoads) DestroyImmediate(root);
  }
}

}  // namespace

Scene::Scene(std::string name, Handle<Template> source, LoadSceneMode mode)
    : name_(std::move(name)), source_(source), mode_(mode) {}

AssetHandle<Scene> Scene::LoadAsync(std::string address, LoadSceneMode mode, bool activateOnLoad) {
  return Assets::LoadAsync<Template>(address).Then<Scene>([=](AssetHandle<Template> load) {
    if (!load.Result()) throw std::runtime_error(fmt::format("The scene '{}' cannot be loaded", address));
    const Handle<Scene> scene = MakeObject<Scene>(address, load.Result(), mode);
    if (activateOnLoad) scene->Activate();
    return AssetHandle<Scene>::Completed(scene);
  });
}

AssetHandle<Scene> Scene::UnloadAsync(AssetHandle<Scene> load) {
  const auto operation = std::make_shared<LoadOperation>();
  Unload(std::move(load), operation);
  return AssetHandle<Scene>(operation);
}

Event<std::string>& Scene::OnUnloaded() {
  return Global<OpenScenes>().onUnloaded;
}

void Scene::Activate() {
  if (!source_) return;
  if (mode_ == LoadSceneMode::Single) ClearStage();
  // Entered after the stage is cleared, or a single scene would end itself.
  Global<OpenScenes>().scenes.emplace_back(this);
  // The source is cleared before the objects are made, so a second call, even from within
  // Instantiate, returns at the top.
  root_ = std::exchange(source_, nullptr)->Instantiate();
}

void Scene::Dismantle() {
  std::erase(Global<OpenScenes>().scenes, Handle<Scene>(this));
  if (root_ && !root_->survivesSceneLoads) DestroyImmediate(root_);
  OnUnloaded().InvokeGuarded(name_);
}

}  // namespace Engine
