// Puts objects under a new parent, and clears a parent.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/namespace.h"

namespace Tavix {

namespace ExtensionMethodHelper {

// Both also activate the object, and undo its rotation and scale.
void SetTransformDefalutWithParentNotStretch(Handle<SceneObject> trans, Handle<SceneObject> parentTrans);
void SetRectStretchAllWithParent(Handle<SceneObject> trans, Handle<SceneObject> parentTrans);

// The children are still counted and found until the frame ends.
void DestroyAllChild(Handle<SceneObject> trans);

}  // namespace ExtensionMethodHelper

}  // namespace Tavix
