// Operations on a scene object as a node of the hierarchy.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix::TransformExtension {

using Node = Handle<SceneObject>;
using NodeFilter = std::function<bool(Node)>;

// To the parent's origin, unturned and unscaled.
void ResetTRS(Node self);
void ResetTRS(Node self, Node parent);
void ResetTRS(Node self, Node parent, bool active);

Node AddChild(Node self, std::string name);
// A copy of the prototype, which keeps its placement.
Node AddChild(Node self, Node prototype, std::string name);

// Ignores a null object.
void ActiveChilds(Node self, bool isActive);
// The children are still counted and found until the frame ends.
void DestroyAllChildren(Node self);

inline std::string WholePath(Node self) {
  return self->Path();
}

inline std::vector<Node> GetChildren(Node self) {
  return self->Children();
}
std::vector<Node> GetChildrenExcept(Node self, const NodeFilter& except);

// The children, then the descendants of each in turn. What is left out takes its own descendants with it.
std::vector<Node> GetDescendantsExcept(Node self, const NodeFilter& except);
inline std::vector<Node> GetDescendants(Node self) {
  return GetDescendantsExcept(self, nullptr);
}

// Every path begins with "/".
void GetDescendantsAndRelativePaths(Node self, std::unordered_map<Node, std::string>& mapDescendantToPath);

// In both, an object counts as its own ancestor.
bool IsAncestorOf(Node self, Node other);
int GetNumberOfAncestors(Node self);

template <class T>
std::vector<Handle<T>> GetComponentsInDirectChildren(Node self) {
  std::vector<Handle<T>> components;
  for (const Node& child : self->Children()) {
    if (const Handle<T> component = child->GetComponent<T>()) components.push_back(component);
  }
  return components;
}

// Null when the path or the component is missing. Without a path, the first among the direct children.
template <class T>
Handle<T> GetComponentAtPath(Node self, std::optional<std::string_view> path) {
  if (!path) {
    const auto components = GetComponentsInDirectChildren<T>(self);
    return components.empty() ? nullptr : components.front();
  }
  const Node found = path->empty() ? nullptr : self->Find(*path);
  return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace Tavix::TransformExtension
