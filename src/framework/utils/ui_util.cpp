/*
 * Converts points between world, screen and canvas space, fits rectangles to the screen or their
 * anchors, and finds where single characters lie. The canvas conversions settle the camera through
 * CameraFor, so both directions treat an overlay canvas alike. The character functions go through
 * MappedQuad, which applies the map for the wanted space, and Midpoint reduces a quad to one
 * point.
 */
#include "framework/utils/ui_util.h"

#include "engine/canvas/screen.h"
#include "framework/extension/rect_extension.h"
#include "framework/extension/rect_inset_extension.h"

namespace Tavix::UIUtil {
namespace {

Handle<Camera> CameraFor(const Canvas& canvas, Handle<Camera> camera) {
  return canvas.GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : camera;
}

Vec2 WorldPointOf(const RectTransform& rect, Vec2 fractions) {
  return rect.LocalToWorld().Point(RectExtension::ConvertPointNormalizedBySizeToLocalPoint(rect, fractions));
}

// Divides by the size, so the caller skips an empty parent first. A point at 150 along a length of
// 100 gives 1, not 1.5.
Vec2 ClampedFractions(Vec2 point, Vec2 size) {
  return {std::clamp(point.x / size.x, 0.0F, 1.0F), std::clamp(point.y / size.y, 0.0F, 1.0F)};
}

std::optional<Quad> MappedQuad(Text& text, int charIndex, const Affine& map) {
  auto quad = charIndex < 0 ? std::nullopt : text.CharacterQuad(charIndex);
  if (!quad) return std::nullopt;
  for (Vec2& corner : *quad) corner = map.Point(corner);
  return quad;
}

// The corners are indices in Quad order: 0 and 2 are a diagonal and give the centre, even of a
// rotated quad, while 0 and 3 give the middle of the left edge.
std::optional<Vec2> Midpoint(const std::optional<Quad>& quad, size_t corner, size_t otherCorner) {
  return quad ? std::optional(((*quad)[corner] + (*quad)[otherCorner]) / 2) : std::nullopt;
}

}  // namespace

// The offset is written in either case and is zero when the panel fits. A panel 200 wide with its
// pivot at 0.5 and the pointer at x 50 spans -50 to 150; if 150 is on screen, offset.x becomes 50.
bool IsInScreenRange(const RectTransform& rect, Vec2 mousePosition, Vec2& offset) {
  const Vec2 min = mousePosition - rect.SizeDelta() * rect.Pivot();
  const Vec2 max = mousePosition + rect.SizeDelta() * (Vec2{1, 1} - rect.Pivot());
  offset.x = max.x > Screen::kWidth ? Screen::kWidth - max.x : std::max(0.0F, -min.x);
  offset.y = min.y < 0 ? -min.y : std::min(0.0F, Screen::kHeight - max.y);
  return offset == Vec2{};
}

Vec2 WorldToScreenPointForCanvas(const Canvas& canvas, Handle<Camera> camera, Vec2 position) {
  return WorldToScreenPoint(CameraFor(canvas, camera), position);
}

std::optional<Vec2> WorldToCanvasLocalPosition(const Canvas& canvas, const RectTransform& canvasRect,
                                               Handle<Camera> camera, Vec2 position) {
  return ScreenPointToLocalPointInCanvas(canvas, canvasRect, camera,
                                         WorldToScreenPointForCanvas(canvas, camera, position));
}

std::optional<Vec2> ScreenPointToLocalPointInCanvas(const Canvas& canvas, const RectTransform& canvasRect,
                                                    Handle<Camera> camera, Vec2 screenPoint) {
  const auto world = ScreenPointToWorldPointInCanvas(canvas, canvasRect, camera, screenPoint);
  return world ? std::optional(canvasRect.WorldToLocal().Point(*world)) : std::nullopt;
}

std::optional<Vec2> ScreenPointToWorldPointInCanvas(const Canvas& canvas, const RectTransform& canvasRect,
                                                    Handle<Camera> camera, Vec2 screenPoint) {
  // A zero determinant means the matrix has no inverse. ScreenPointToLocalPointInCanvas relies on
  // this check before it uses WorldToLocal.
  if (canvasRect.LocalToWorld().Determinant() == 0) return std::nullopt;
  return ScreenToWorldPoint(CameraFor(canvas, camera), screenPoint);
}

Vec2 GetWorldVectorBetweenCustomLocalPivots(const RectTransform& firstRT, Vec2 customPivotOnFirstRect01,
                                            const RectTransform& secondRT, Vec2 customPivotOnSecondRect01) {
  return WorldPointOf(secondRT, customPivotOnSecondRect01) - WorldPointOf(firstRT, customPivotOnFirstRect01);
}

void BringRectToAnchorsFor(Handle<SceneObject> object) {
  object->Transform().SetOffsets({}, {});
}

void BringRectToAnchorsFor(std::span<const Handle<SceneObject>> objects) {
  for (const Handle<SceneObject>& object : objects) BringRectToAnchorsFor(object);
}

void BringAnchorsToRectFor(Handle<SceneObject> object) {
  RectTransform& rect = object->Transform();
  if (!object->Parent()) {
    rect.SetAnchors({0, 0}, {1, 1});
  } else if (const Rect parent = object->Parent()->Transform().LocalRect(); !parent.IsEmpty()) {
    // Both corners are measured before the anchors move. A 50 by 20 child whose corner lies at
    // (25, 10) in a 100 by 100 parent gets anchors (0.25, 0.1) and (0.75, 0.3).
    const Vec2 corner = RectExtension::GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(object);
    rect.SetAnchors(ClampedFractions(corner, parent.Size()), ClampedFractions(corner + rect.Size(), parent.Size()));
  }
  // Runs in every case: a child of an empty parent keeps its anchors but still has its offsets
  // cleared. A rectangle that stuck out of its parent is cut at the edge, because its anchors were
  // clamped.
  BringRectToAnchorsFor(object);
}

void BringAnchorsToRectFor(std::span<const Handle<SceneObject>> objects) {
  for (const Handle<SceneObject>& object : objects) BringAnchorsToRectFor(object);
}

// The size grows by the full amount while the position moves half of it towards the edge. With a
// centred pivot, a width of 100 around 0, grown by 20 to the right, spans -50 to 70 around 10.
void GrowSizeDirectionally(RectTransform& rectTransform, Side edge, float amount) {
  Vec2 growth;
  growth[RectExtension::AxisOf(edge)] = amount;
  const float direction = edge == Side::Left || edge == Side::Bottom ? -1 : 1;
  rectTransform.SetSize(rectTransform.Size() + growth);
  rectTransform.SetLocalPosition(rectTransform.LocalPosition() + growth * direction / 2);
}

std::optional<Quad> GetCharQuadVertsInObjectSpaceUnscaledByCanvas(Text& textComp, int charIndex) {
  // The corners are multiplied by the root canvas's scale factor, or by 1 without a root canvas:
  // at a factor of 2, (10, 5) becomes (20, 10).
  const auto canvas = Canvas::RootOf(textComp.GetObject());
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  return MappedQuad(textComp, charIndex, Affine::From({}, 0, {scale, scale}));
}

std::optional<Quad> GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(Text& textComp, int charIndex) {
  return MappedQuad(textComp, charIndex, {});
}

// Overwrites positions in every case, so an earlier quad does not survive a missing character.
void GetUITextCharQuadVertsPositionsInObjectSpaceScaledByCanvas(Text& textComp, int charIndex,
                                                                std::optional<Quad>& positions) {
  positions = GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(textComp, charIndex);
}

std::optional<Quad> GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(Text& textComp, int charIndex) {
  return MappedQuad(textComp, charIndex, textComp.Transform().LocalToWorld());
}

std::optional<Vec2> GetCharQuadCenterPositionInObjectSpaceScaledByCanvas(Text& textComp, int charIndex) {
  return Midpoint(GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(textComp, charIndex), 0, 2);
}

std::optional<Vec2> GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(Text& textComp, int charIndex) {
  return Midpoint(GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(textComp, charIndex), 0, 2);
}

std::optional<Vec2> GetCharQuadCenterLeftPositionInWorldSpaceScaledByCanvas(Text& textComp, int charIndex) {
  return Midpoint(GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(textComp, charIndex), 0, 3);
}

}  // namespace Tavix::UIUtil
