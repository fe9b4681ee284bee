#include "engine/scene/loose_path.h"

namespace Engine {
namespace {

bool IsShown(const Handle<SceneObject>& object) {
  return object->IsActiveSelf();
}
bool IsShown(const NameTree&) {
  return true;
}
const std::string& NameOf(const Handle<SceneObject>& object) {
  return object->Name();
}
const std::string& NameOf(const NameTree& tree) {
  return tree.name;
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
    if (!IsShown(node)) continue;
    const bool isNamed = NameOf(node) == path.substr(0, slash);
    if (isNamed && slash == path.npos) found(node);
    CollectMatches(ChildrenOf(node), isNamed && slash != path.npos ? path.substr(slash + 1) : path, found);
  }
}

}  // namespace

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
