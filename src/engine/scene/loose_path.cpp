#include "engine/scene/loose_path.h"

namespace Engine {
namespace {

void CollectMatches(const std::vector<Handle<SceneObject>>& objects, std::string_view path,
                    std::vector<Handle<SceneObject>>& matches) {
  const size_t slash = path.find('/');
  for (const Handle<SceneObject>& object : objects) {
    if (!object->IsActiveSelf()) continue;
    const bool isNamed = object->Name() == path.substr(0, slash);
    if (isNamed && slash == path.npos) matches.push_back(object);
    CollectMatches(object->Children(), isNamed && slash != path.npos ? path.substr(slash + 1) : path, matches);
  }
}

}  // namespace

std::vector<Handle<SceneObject>> FindAllShown(const std::vector<Handle<SceneObject>>& objects, std::string_view path) {
  std::vector<Handle<SceneObject>> matches;
  CollectMatches(objects, path, matches);
  return matches;
}

}  // namespace Engine
