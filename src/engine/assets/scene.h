// A template from "scenes" that is opened beside, or in place of, what is already there.
#pragma once

#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Template;

enum class LoadSceneMode { Single, Additive };

class Scene : public Object {
 public:
  Scene(std::string name, Handle<Template> source, LoadSceneMode mode);

  // Done in a later frame. Without `activateOnLoad` the scene has no objects until it is activated. Awaiting
  // a scene that cannot be loaded throws.
  static AssetHandle<Scene> LoadAsync(std::string address, LoadSceneMode mode, bool activateOnLoad = true);
  // Destroys the scene and its objects in the next frame. Fails for a scene that is not loaded.
  static AssetHandle<Scene> UnloadAsync(AssetHandle<Scene> load);

  // Raised with the scene's name once its objects are destroyed.
  static Event<std::string>& OnUnloaded();

  // Makes the objects, once. A single scene first ends the others and every root that does not survive scene loads.
  void Activate();

  const std::string& Name() const { return name_; }
  // Null until the scene is activated.
  Handle<SceneObject> Root() const { return root_; }

 private:
  void Dismantle() override;

  std::string name_;
  Handle<Template> source_;  // null once activated
  LoadSceneMode mode_;
  Handle<SceneObject> root_;
};

}  // namespace Engine
