// Geometry of the interface: fitting on the screen, canvas spaces, anchors, and the places of single characters.
#pragma once

#include <span>

#include "engine/canvas/canvas.h"
#include "engine/input/pointer_event.h"
#include "engine/widgets/text.h"
#include "framework/namespace.h"

namespace Tavix::UIUtil {

// Whether the panel is wholly on screen with its pivot at that point, and if not, the shift that brings it back. For a
// panel larger than the screen the right and bottom edges win.
bool IsInScreenRange(const RectTransform& rect, Vec2 mousePosition, Vec2& offset);

// An overlay canvas ignores the camera. There is no point in a rectangle that is scaled to nothing.
Vec2 WorldToScreenPointForCanvas(const Canvas& canvas, Handle<Camera> camera, Vec2 position);
std::optional<Vec2> WorldToCanvasLocalPosition(const Canvas& canvas, const RectTransform& canvasRect,
                                               Handle<Camera> camera, Vec2 position);
std::optional<Vec2> ScreenPointToLocalPointInCanvas(const Canvas& canvas, const RectTransform& canvasRect,
                                                    Handle<Camera> camera, Vec2 screenPoint);
std::optional<Vec2> ScreenPointToWorldPointInCanvas(const Canvas& canvas, const RectTransform& canvasRect,
                                                    Handle<Camera> camera, Vec2 screenPoint);

inline Vec2 ScreenPointToLocalPointInRectangle(const RectTransform& rt, const PointerEvent& pointerEventData) {
  return pointerEventData.LocalPosition(rt);
}

// From a point of the first rectangle to one of the second, each given in fractions of its size.
Vec2 GetWorldVectorBetweenCustomLocalPivots(const RectTransform& firstRT, Vec2 customPivotOnFirstRect01,
                                            const RectTransform& secondRT, Vec2 customPivotOnSecondRect01);

// Makes the rectangle fill the area between its anchors.
void BringRectToAnchorsFor(Handle<SceneObject> object);
void BringRectToAnchorsFor(std::span<const Handle<SceneObject>> objects);
// Moves the anchors to the rectangle's corners, as far as they lie inside the parent.
void BringAnchorsToRectFor(Handle<SceneObject> object);
void BringAnchorsToRectFor(std::span<const Handle<SceneObject>> objects);

// With a centred pivot the opposite edge stays where it is.
void GrowSizeDirectionally(RectTransform& rectTransform, Side edge, float amount);

// A character's corners: top left, top right, bottom right, bottom left. There are none past the end of the text.
using Quad = std::array<Vec2, 4>;
std::optional<Quad> GetCharQuadVertsInObjectSpaceUnscaledByCanvas(Text& textComp, int charIndex);
std::optional<Quad> GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(Text& textComp, int charIndex);
void GetUITextCharQuadVertsPositionsInObjectSpaceScaledByCanvas(Text& textComp, int charIndex,
                                                                std::optional<Quad>& positions);
std::optional<Quad> GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(Text& textComp, int charIndex);
std::optional<Vec2> GetCharQuadCenterPositionInObjectSpaceScaledByCanvas(Text& textComp, int charIndex);
std::optional<Vec2> GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(Text& textComp, int charIndex);
std::optional<Vec2> GetCharQuadCenterLeftPositionInWorldSpaceScaledByCanvas(Text& textComp, int charIndex);

}  // namespace Tavix::UIUtil
