/*
 * Resets, creates, lists and removes nodes of the scene tree. The longer forms of ResetTRS build
 * on the shortest, and the filtered listings of descendants build on that of direct children.
 */
#include "framework/extension/transform_extension.h"

namespace Tavix::TransformExtension {

void ResetTRS(Node self) {
  self->Transform().SetLocalPosition({});
  self->Transform().SetRotation(0);
  self->Transform().SetScale(1);
}

void ResetTRS(Node self, Node parent) {
  // The parent comes first, as the reset then sets a placement relative to it.
  self->SetParent(parent, Keep::WorldPlacement);
  ResetTRS(self);
}

void ResetTRS(Node self, Node parent, bool active) {
  ResetTRS(self, parent);
  self->SetActive(active);
}

Node AddChild(Node self, std::string name) {
  const Node child = SceneObject::Create(std::move(name), self);
  ResetTRS(child);
  return child;
}

Node AddChild(Node self, Node prototype, std::string name) {
  // The copy's placement is not reset here, unlike that of a newly created child.
  const Node child = prototype->Clone(self);
  child->SetName(std::move(name));
  return child;
}

void ActiveChilds(Node self, bool isActive) {
  if (!self) return;
  for (const Node& child : GetChildren(self)) child->SetActive(isActive);
}

void DestroyAllChildren(Node self) {
  for (const Node& child : self->Children()) Destroy(child);
}

std::vector<Node> GetChildrenExcept(Node self, const NodeFilter& except) {
  std::vector<Node> children = GetChildren(self);
  // An empty filter cannot be called, and excludes nothing.
  if (except) std::erase_if(children, except);
  return children;
}

std::vector<Node> GetDescendantsExcept(Node self, const NodeFilter& except) {
  const std::vector<Node> children = GetChildrenExcept(self, except);
  std::vector<Node> descendants = children;
  // An excluded child is not entered, so its whole branch is left out. Direct children come before
  // deeper nodes: A with a child A1, and B, give A, B, A1.
  for (const Node& child : children)
    std::ranges::copy(GetDescendantsExcept(child, except), std::back_inserter(descendants));
  return descendants;
}

void GetDescendantsAndRelativePaths(Node self, std::unordered_map<Node, std::string>& mapDescendantToPath) {
  // Cutting off as many bytes as the node's own path has leaves the part below it.
  const size_t prefixLength = self->Path().size();
  for (const Node& descendant : GetDescendants(self))
    mapDescendantToPath[descendant] = descendant->Path().substr(prefixLength);
}

bool IsAncestorOf(Node self, Node other) {
  if (!self) throw std::invalid_argument("self");
  if (!other) throw std::invalid_argument("other");
  return other->IsChildOf(self);
}

int GetNumberOfAncestors(Node self) {
  // The climb ends at a null parent: a node without a parent gives 1, and null gives 0.
  return self ? 1 + GetNumberOfAncestors(self->Parent()) : 0;
}

}  // namespace Tavix::TransformExtension
