// The layout pass. Once a frame it redoes the trees that were marked dirty: first all widths, then all heights.
#pragma once

#include <cstdint>

#include "engine/layout/layout_source.h"
#include "engine/scene/scene_object.h"

namespace Engine::Layout {

// Lays out `object` and everything below it now, for code that reads sizes in the same frame.
void RebuildNow(Handle<SceneObject> object);

// What the components of `object` ask for together. Only `preferred` stays negative when none has an opinion.
LayoutSizes Measure(const SceneObject& object, Axis axis);

// Lets the components that size their own object do so. Answers whether there was one.
bool FitSelf(const SceneObject& object, Axis axis);

// False for an object that is switched off or asks its parent's group to leave it alone.
bool TakesPart(const SceneObject& object);

// How many trees have been laid out in this run.
uint64_t RebuildCount();

}  // namespace Engine::Layout
