// Paths that may skip levels: "ShopView/BuyBtn" finds the button however the screen happens to be laid out.
#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

// The active objects at such a path, among `objects` or below them, depth first.
std::vector<Handle<SceneObject>> FindAllShown(const std::vector<Handle<SceneObject>>& objects, std::string_view path);

}  // namespace Engine
