// Between world, screen and interface positions. The camera is null for an overlay canvas.
#pragma once

#include "engine/canvas/camera.h"
#include "framework/namespace.h"

namespace Tavix::PositionConverter {

using Engine::ScreenToWorldPoint;
using Engine::WorldToScreenPoint;

inline Vec2 UIToScreenPoint(Handle<Camera> uiCamera, Vec2 worldPoint) {
  return WorldToScreenPoint(uiCamera, worldPoint);
}

// Every rectangle lies in the one plane of the scene, so the point is the same for all.
inline Vec2 ScreenToUIPoint(Handle<Camera> uiCamera, const RectTransform& /*rt*/, Vec2 screenPoint) {
  return ScreenToWorldPoint(uiCamera, screenPoint);
}

inline Vec2 ScreenToUILocalPoint(Handle<Camera> uiCamera, const RectTransform& targetParentRT, Vec2 screenPoint) {
  return ScreenToLocalPoint(uiCamera, targetParentRT, screenPoint);
}

}  // namespace Tavix::PositionConverter
