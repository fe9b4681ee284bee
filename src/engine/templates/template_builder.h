// Makes the scene objects of an expanded template: components attached, fields set, widgets bound.
#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/templates/part_library.h"

namespace Engine {

class TemplateBuilder {
 public:
  explicit TemplateBuilder(const PartLibrary& library) : library_(library) {}

  // The root gets `name`, and the component "<name>Controller" when one is registered. No hook has run on the answer
  // yet. On a DataError nothing is left behind.
  Handle<SceneObject> Build(const DataNode& root, const std::string& name);

  // The name of the object that a node of an expanded template becomes.
  static std::string NameOf(const DataNode& node);
  // A key that attaches a component, rather than one that places or names the object.
  static bool IsComponentKey(std::string_view key);
  // Nodes nested deeper than this are taken for a template that holds itself without end.
  static constexpr int kDeepest = 100;

 private:
  struct Attached {
    Handle<Component> component;
    const DataNode* source;
    FieldList fields;
  };

  void Fill(const DataNode& node, SceneObject& object, const ComponentType* controller);
  Handle<SceneObject> AddChild(const DataNode& node, SceneObject& parent);
  void Attach(const ComponentType& type, const DataNode& source, SceneObject& object);
  void SetFields(const Attached& attached);
  void SetReference(const Field& field, const DataNode& value, SceneObject& object);
  void Bind(const DataNode& at, std::string_view name, SceneObject& target);

  const PartLibrary& library_;
  // The components of the node being built and of its ancestors, the nearest last.
  std::deque<Attached> enclosing_;
  int depth_ = 0;
  int objects_ = 0;
};

}  // namespace Engine
