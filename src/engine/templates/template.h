// An asset that describes a tree of scene objects, such as a screen. docs/templates.md describes the format.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/templates/part_library.h"

namespace Engine {

class Template : public Object {
 public:
  // The top folders of the data folder in which a template is found by its address, its file's base name.
  static constexpr std::string_view kFolders[] = {"screens", "scenes"};

  static Handle<Template> LoadAsset(std::string_view address);
  static Handle<Template> FromAddress(std::string_view address);

  // From a text instead of a file. Throws DataError.
  static Handle<Template> Parse(std::string_view yaml, std::string name);

  Template(DataNode document, std::string name);

  const std::string& Name() const { return name_; }

  // Throws DataError for an unknown key, component or binding, and then leaves nothing behind.
  Handle<SceneObject> Instantiate(Handle<SceneObject> parent = nullptr) const;

 private:
  std::string name_;
  PartLibrary library_;
  DataNode root_;
};

}  // namespace Engine
