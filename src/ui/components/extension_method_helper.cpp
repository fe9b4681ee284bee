/*
 * Forwards to the transform and rectangle extensions; both placing functions make the same reset
 * call, and the stretching one then fits the rectangle to its parent.
 */
#include "ui/components/extension_method_helper.h"

#include "framework/extension/rect_extension.h"
#include "framework/extension/transform_extension.h"

namespace Tavix {

void ExtensionMethodHelper::SetTransformDefalutWithParentNotStretch(Handle<SceneObject> trans,
                                                                    Handle<SceneObject> parentTrans) {
  TransformExtension::ResetTRS(trans, parentTrans, true);
}

void ExtensionMethodHelper::SetRectStretchAllWithParent(Handle<SceneObject> trans, Handle<SceneObject> parentTrans) {
  TransformExtension::ResetTRS(trans, parentTrans, true);
  // Comes after the reset, because the parent whose size is matched must be in place first.
  RectExtension::MatchParentSize(trans->Transform());
}

void ExtensionMethodHelper::DestroyAllChild(Handle<SceneObject> trans) {
  TransformExtension::DestroyAllChildren(trans);
}

}  // namespace Tavix
