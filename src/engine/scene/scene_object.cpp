/*
 * Keeps the tree of scene objects: who is whose child, which of them are active, and which
 * components hear of a change. Roots and a revision counter live in one global SceneGraph, and
 * Siblings picks the list an object belongs in by its parent_. Changes of order, parent or active
 * state end in NotifyParentOfChange, which tells the parent and, where the change may be seen,
 * raises the counter. Trees are built in two steps: components are attached first, and
 * CreateComponents starts them later.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/layout/layout_source.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

struct SceneGraph {
  std::vector<Handle<SceneObject>> roots;
  uint64_t visibleRevision = 0;
};

Handle<SceneObject> FindActiveAmong(const std::vector<Handle<SceneObject>>& objects, std::string_view name) {
  for (const Handle<SceneObject>& object : objects) {
    // Skips the whole subtree, so a search from the roots reaches only objects that are active in
    // the hierarchy.
    if (!object->IsActiveSelf()) continue;
    if (object->Name() == name) return object;
    if (const Handle<SceneObject> found = FindActiveAmong(object->Children(), name)) return found;
  }
  return nullptr;
}

// Copies a tree in two passes: first its shape, so that the second can re-point references to any part of it.
class TreeCopier {
 public:
  Handle<SceneObject> Copy(const SceneObject& source, Handle<SceneObject> parent) {
    const Handle<SceneObject> copy = CopyShape(source, parent);
    // Runs once the whole shape exists, because a reference may point to a part of the tree that
    // is copied later than its holder.
    for (const auto& [from, to] : components_) CopyFields(*from, *to);
    copy->CreateComponents();
    return copy;
  }

 private:
  Handle<SceneObject> CopyShape(const SceneObject& source, Handle<SceneObject> parent) {
    const Handle<SceneObject> copy = SceneObject::Create(source.Name(), parent);
    copies_[source.Id().generation] = copy;
    copy->layer = source.layer;
    // No component is attached yet, so this runs no hook of the copy's own.
    copy->SetActive(source.IsActiveSelf());
    copy->Transform().SetPlacement(source.Transform().GetPlacement());
    for (const Handle<Component>& component : source.Components()) {
      const Handle<Component> attached = copy->AttachComponent(component->Type());
      attached->SetEnabled(component->IsEnabled());
      copies_[component.Id().generation] = attached;
      components_.emplace_back(component, attached);
    }
    for (const Handle<SceneObject>& child : source.Children()) CopyShape(*child, copy);
    return copy;
  }

  void CopyFields(Component& from, Component& to) const {
    FieldList sources;
    FieldList targets;
    from.ListFields(sources);
    to.ListFields(targets);
    // Pairs the fields by index, which relies on two components of one type listing the same
    // fields in the same order.
    for (size_t i = 0; i < sources.size(); ++i) sources[i].type->copy(sources[i].address, targets[i].address, copies_);
  }

  CopyMap copies_;
  std::vector<std::pair<Handle<Component>, Handle<Component>>> components_;
};

}  // namespace

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
  const Handle<SceneObject> object = MakeObject<SceneObject>();
  object->name_ = std::move(name);
  if (parent) {
    // Must be set before Siblings() is asked, or the object would be listed among the roots. Its
    // size needs no refresh: the default anchors coincide and the size delta is zero.
    object->parent_ = parent;
    object->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  object->Siblings().push_back(object);
  object->NotifyParentOfChange();
  return object;
}

Handle<SceneObject> SceneObject::Clone(Handle<SceneObject> parent) const {
  // A parent inside the source would make CopyShape walk into the copy it is adding. A null parent
  // makes the copy a root.
  if (parent && parent->IsChildOf(const_cast<SceneObject*>(this))) {
    throw std::invalid_argument(Path() + " cannot be copied into itself");
  }
  return TreeCopier().Copy(*this, parent);
}

const std::vector<Handle<SceneObject>>& SceneObject::Roots() {
  return Global<SceneGraph>().roots;
}

Handle<SceneObject> SceneObject::FindActive(std::string_view name) {
  return FindActiveAmong(Roots(), name);
}

uint64_t SceneObject::VisibleRevision() {
  return Global<SceneGraph>().visibleRevision;
}

void SceneObject::NoteVisibleChange() {
  ++Global<SceneGraph>().visibleRevision;
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  RefreshActivity();
  NotifyParentOfChange();
}

Handle<SceneObject> SceneObject::Root() {
  return parent_ ? parent_->Root() : this;
}

void SceneObject::SetParent(Handle<SceneObject> parent, Keep keep) {
  // Turns a handle that tests false into a plain null, so that the comparison and the stored
  // parent_ know just one form of "no parent".
  if (!parent) parent = nullptr;
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) throw std::invalid_argument(Path() + " cannot become its own descendant");

  // All four values derive from the parent, so they are taken before it changes.
  const Vec2 position = transform_.WorldPosition();
  const Vec2 scale = transform_.WorldScale();
  const float rotation = transform_.WorldRotation();
  const Vec2 size = transform_.Size();

  // Siblings() follows parent_, so the object leaves the old list before the exchange and joins
  // the new one after it.
  std::erase(Siblings(), Handle(this));
  const Handle<SceneObject> former = std::exchange(parent_, parent);
  Siblings().emplace_back(this);
  // activeInHierarchy_ still holds the old state here, so moving from an active parent to an
  // inactive one raises the visible revision.
  transform_.Refresh();

  if (keep == Keep::WorldPlacement) {
    const Vec2 parentScale = parent ? parent->transform_.WorldScale() : Vec2{1, 1};
    // World scale 2 under a parent of world scale 4 becomes 0.5. A zero in the parent's scale
    // allows no quotient, and the local scale is then kept.
    if (parentScale.x != 0 && parentScale.y != 0)
      transform_.SetScale({scale.x / parentScale.x, scale.y / parentScale.y});
    transform_.SetRotation(rotation - (parent ? parent->transform_.WorldRotation() : 0));
    transform_.SetSize(size);
    transform_.SetWorldPosition(position);
  }

  RefreshActivity();
  NotifyParentChanged();
  if (former) former->Notify(&Component::OnChildrenChanged);
  NotifyParentOfChange();
}

bool SceneObject::IsChildOf(Handle<SceneObject> ancestor) const {
  return ancestor.Get() == this || (parent_ && parent_->IsChildOf(ancestor));
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const size_t slash = path.find('/');
  for (const Handle<SceneObject>& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so a dead end moves on to the next: with two children "a", the
    // path "a/b" finds the b of the second if the first has none.
    if (const Handle<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

size_t SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return std::ranges::find(siblings, this, &Handle<SceneObject>::Get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
  auto& siblings = Siblings();
  // The list holds this object, so its size is at least 1. The index counts after removal: in a,
  // b, c moving a to 1 gives b, a, c, and SIZE_MAX is cut to 2.
  index = std::min(index, siblings.size() - 1);
  if (index == SiblingIndex()) return;
  std::erase(siblings, Handle(this));
  siblings.emplace(siblings.begin() + static_cast<ptrdiff_t>(index), this);
  NotifyParentOfChange();
}

Handle<Component> SceneObject::AddComponent(const ComponentType& type) {
  const Handle<Component> component = AttachComponent(type);
  component->Create();
  return component;
}

Handle<Component> SceneObject::AttachComponent(const ComponentType& type) {
  const Handle<Component> component = type.make().As<Component>();
  component->object_ = this;
  component->type_ = &type;
  components_.push_back(component);
  return component;
}

void SceneObject::CreateComponents() {
  // Children go first, so a component's creation finds those below it already created. Copies of
  // the lists are walked because creation may change them, and a handle that has become null is
  // passed over.
  for (const Handle<SceneObject>& child : std::vector(children_)) {
    if (child) child->CreateComponents();
  }
  for (const Handle<Component>& component : std::vector(components_)) {
    if (component) component->Create();
  }
}

std::vector<Handle<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : Global<SceneGraph>().roots;
}

void SceneObject::PropagateActivity(std::vector<Handle<Component>>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // The state below depends on this one and on flags that have not changed, so an equal state ends
  // the walk.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  affected.insert(affected.end(), components_.begin(), components_.end());
  for (const Handle<SceneObject>& child : children_) child->PropagateActivity(affected);
}

// The whole subtree knows its new state before any hook runs.
void SceneObject::RefreshActivity() {
  std::vector<Handle<Component>> affected;
  PropagateActivity(affected);
  for (const Handle<Component>& component : affected) {
    // A hook that ran earlier in this loop may have destroyed a component still waiting in the
    // list.
    if (component) component->RefreshAwake();
  }
}

void SceneObject::Notify(void (Component::*hook)()) {
  if (IsBeingDestroyed()) return;
  // By index, because a hook may add a component.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.created_) Guard([&] { (component.*hook)(); });
  }
}

void SceneObject::NotifyResized() {
  MarkLayoutDirty(*this);
  Notify(&Component::OnResized);
}

void SceneObject::NotifyParentChanged() {
  Notify(&Component::OnParentChanged);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyParentChanged();
}

void SceneObject::NotifyParentOfChange() const {
  // Goes by the parent's state and not the object's own, because hiding the object changes the
  // picture too.
  if (!parent_ || parent_->activeInHierarchy_) NoteVisibleChange();
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

// The own components go first, so that their hooks still find the widgets below them.
void SceneObject::Dismantle() {
  const auto destroyEach = [](auto& list) {
    while (!list.empty()) {
      // Held by value, as destroying it can erase it from the list. Taking the back anew each turn
      // also reaches whatever is added meanwhile.
      const auto last = list.back();
      DestroyImmediate(last);
      std::erase(list, last);  // Still listed when its own destruction is what led here.
    }
  };
  destroyEach(components_);
  destroyEach(children_);
  std::erase(Siblings(), Handle(this));
  NotifyParentOfChange();
}

}  // namespace Engine
