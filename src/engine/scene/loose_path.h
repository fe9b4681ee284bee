// Paths that may skip levels: "ShopView/BuyBtn" finds the button however the screen happens to be laid out.
#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

// The active objects at such a path, among `objects` or below them, depth first.
std::vector<Handle<SceneObject>> FindAllShown(const std::vector<Handle<SceneObject>>& objects, std::string_view path);

// The name that a list gives its cell at `index` when it numbers its cells from `prefix`: "ItemDiff1" for the first.
std::string NumberedName(std::string_view prefix, std::size_t index);
// Whether a list that numbers its cells from `prefix` can give one this name.
bool IsNumberedName(std::string_view prefix, std::string_view name);

// The names of a tree of objects that need not exist, such as those a template would build.
struct NameTree {
  std::string name;
  std::vector<NameTree> children;
  // The cells copied from this one are numbered from its name, which no object shown bears itself.
  bool numbered = false;
};

// Whether FindAllShown would find something at the path if all of these were built and shown.
bool HasLoosePath(const std::vector<NameTree>& trees, std::string_view path);

}  // namespace Engine
