// The conditions that the guide table's groups name, and what they and its steps ask of the screen.
#pragma once

#include "engine/scene/scene_object.h"
#include "game/namespace.h"

namespace Game {

using GuideCondition = bool (*)();

// Null for a name that cfg::GuideConditionName lacks; such a group never starts.
GuideCondition FindGuideCondition(std::string_view name);

// Whether the view of that name is on top and takes taps.
bool IsViewReady(std::string_view viewName);
// The first object that shows at a path below the safe area, or null. The path may skip levels.
Handle<SceneObject> FindGuideTarget(std::string_view path);

}  // namespace Game
