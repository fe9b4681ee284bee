// A node of the scene: a name, a rectangle, ordered children and components. Include component.h to use the latter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

class Component;

// How to make a component of a type that is known only at run time.
struct ComponentType {
  TypeId id;
  Handle<Object> (*make)();

  template <class T>
  static const ComponentType& Of() {
    static constexpr ComponentType kType{TypeId::Of<T>(), []() -> Handle<Object> { return MakeObject<T>(); }};
    return kType;
  }
};

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { LocalPlacement, WorldPlacement };

class SceneObject final : public Object {
 public:
  static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = nullptr);

  // A deep copy with the same name and active state. References into the copied tree point into the copy.
  Handle<SceneObject> Clone(Handle<SceneObject> parent) const;

  static const std::vector<Handle<SceneObject>>& Roots();
  // The first active object of that name, or active object's component of that type, anywhere.
  static Handle<SceneObject> FindActive(std::string_view name);
  template <class T>
  static Handle<T> FindActiveComponent() {
    for (const Handle<SceneObject>& root : Roots()) {
      if (const Handle<T> found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  // Rises whenever something changes that may be seen, so an equal number means that the last picture still holds.
  static uint64_t VisibleRevision();
  static void NoteVisibleChange();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Root/Panel/Button"
  std::string Path() const;

  RectTransform& Transform() { return transform_; }
  const RectTransform& Transform() const { return transform_; }

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Handle<SceneObject> Parent() const { return parent_; }
  Handle<SceneObject> Root();
  // Becomes the last child; a null parent makes it a root.
  void SetParent(Handle<SceneObject> parent, Keep keep = Keep::LocalPlacement);
  // True for the object itself too.
  bool IsChildOf(Handle<SceneObject> ancestor) const;

  // Copy the list before walking it with anything that adds, moves or at once destroys children.
  const std::vector<Handle<SceneObject>>& Children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  Handle<SceneObject> Child(size_t index) const { return children_.at(index); }
  // By a path such as "a/b/c", inactive children included. Null when there is none.
  Handle<SceneObject> Find(std::string_view path);

  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

  const std::vector<Handle<Component>>& Components() const { return components_; }

  template <class T>
  Handle<T> AddComponent() {
    return AddComponent(ComponentType::Of<T>()).template As<T>();
  }
  Handle<Component> AddComponent(const ComponentType& type);

  // For building a tree: the components attached get no hook until CreateComponents is called on its top.
  Handle<Component> AttachComponent(const ComponentType& type);
  void CreateComponents();

  template <class T>
  Handle<T> GetComponent() const {
    for (const Handle<Component>& component : components_) {
      if (const Handle<T> found = component.template As<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  // On the object itself or below it, depth first.
  template <class T>
  Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    if (search == Search::ActiveOnly && !activeInHierarchy_) return nullptr;
    Handle<T> found = GetComponent<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetComponentInChildren<T>(search);
    return found;
  }

  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Handle<T>> found;
    CollectComponents(search, found);
    return found;
  }

  // On the object itself or above it.
  template <class T>
  Handle<T> GetComponentInParent() const {
    const Handle<T> found = GetComponent<T>();
    return found || !parent_ ? found : parent_->GetComponentInParent<T>();
  }

  // Calls `use` on each own component that is an Interface, which need not be a Component itself.
  template <class Interface, class Use>
  void ForEachComponent(Use&& use) const {
    for (const Handle<Component>& component : std::vector(components_)) {
      if (auto* found = component.template GetAs<Interface>()) use(*found);
    }
  }

  std::string layer = "Default";
  bool survivesSceneLoads = false;  // read on roots

 private:
  friend class Component;
  friend class RectTransform;

  template <class T>
  void CollectComponents(Search search, std::vector<Handle<T>>& found) const {
    if (search == Search::ActiveOnly && !activeInHierarchy_) return;
    for (const Handle<Component>& component : components_) {
      if (const Handle<T> match = component.template As<T>()) found.push_back(match);
    }
    for (const Handle<SceneObject>& child : children_) child->CollectComponents(search, found);
  }

  std::vector<Handle<SceneObject>>& Siblings() const;
  void PropagateActivity(std::vector<Handle<Component>>& affected);
  void RefreshActivity();
  void Notify(void (Component::*hook)());
  void NotifyResized();
  void NotifyParentChanged();
  void NotifyParentOfChange() const;
  void Dismantle() override;

  std::string name_;
  RectTransform transform_{*this};
  Handle<SceneObject> parent_;
  std::vector<Handle<SceneObject>> children_;
  std::vector<Handle<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

}  // namespace Engine
