/*
 * Searches trees for paths that may skip levels. One recursive walk, CollectMatches, serves both
 * live objects and NameTree; the overloads of IsShown, IsNamed and ChildrenOf hide the difference,
 * and the caller's `found` decides what a match does.
 */
#include "engine/scene/loose_path.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsShown(const Handle<SceneObject>& object) {
  return object->IsActiveSelf();
}
bool IsShown(const NameTree&) {
  return true;
}
bool IsNamed(const Handle<SceneObject>& object, std::string_view name) {
  return object->Name() == name;
}
bool IsNamed(const NameTree& tree, std::string_view name) {
  return tree.numbered ? IsNumberedName(tree.name, name) : tree.name == name;
}
const std::vector<Handle<SceneObject>>& ChildrenOf(const Handle<SceneObject>& object) {
  return object->Children();
}
const std::vector<NameTree>& ChildrenOf(const NameTree& tree) {
  return tree.children;
}

// A name that matches the path's first step takes it off for the levels below; others pass the path on whole.
template <typename Node, typename Found>
void CollectMatches(const std::vector<Node>& nodes, std::string_view path, Found& found) {
  const size_t slash = path.find('/');
  for (const Node& node : nodes) {
    // An inactive object hides its whole subtree from the search.
    if (!IsShown(node)) continue;
    const bool isNamed = IsNamed(node, path.substr(0, slash));
    if (isNamed && slash == path.npos) found(node);
    // For "A/B", the levels below an "A" are searched for "B" and those below other nodes still
    // for "A/B". A match of the last step keeps its path, so a "B" inside a "B" is found as well.
    CollectMatches(ChildrenOf(node), isNamed && slash != path.npos ? path.substr(slash + 1) : path, found);
  }
}

}  // namespace

std::string NumberedName(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index + 1);
}

bool IsNumberedName(std::string_view prefix, std::string_view name) {
  // With the prefix "Item", "Item1" and "Item12" pass, while "Item", "Item0" and "Item01" fail,
  // since NumberedName counts from 1 and writes no leading zeros.
  if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] == '0') return false;
  return std::ranges::all_of(name.substr(prefix.size()), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<Handle<SceneObject>> FindAllShown(const std::vector<Handle<SceneObject>>& objects, std::string_view path) {
  std::vector<Handle<SceneObject>> matches;
  auto add = [&](const Handle<SceneObject>& object) { matches.push_back(object); };
  CollectMatches(objects, path, add);
  return matches;
}

bool HasLoosePath(const std::vector<NameTree>& trees, std::string_view path) {
  bool isFound = false;
  auto note = [&](const NameTree&) { isFound = true; };
  CollectMatches(trees, path, note);
  return isFound;
}

}  // namespace Engine
