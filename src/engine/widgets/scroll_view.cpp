/*
 * Moves a content object inside its viewport by drag, wheel, fling and glide. The handlers and the
 * tween work out an offset and SetOffset writes it to the content's anchored position; Offset
 * derives it from the transforms again, so no second copy can go stale. During a drag, OnDrag sums
 * up the movement and OnUpdate turns it into a velocity, with which ScrollMotion coasts
 * afterwards. OnLateUpdate compares the position with the last one reported and raises
 * onValueChanged at most once a frame.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/canvas/rect_mask.h"
#include "engine/core/frame_time.h"
#include "engine/core/rest.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 140;
// How quickly, per second, the fling's speed follows the finger's.
constexpr float kVelocityResponse = 20;
// A smaller move is only rounding, and would keep the screen redrawing.
constexpr float kSmallestMove = 0.01F;

// The content moves left, and up, as the offset grows.
constexpr float Direction(Axis axis) {
  return axis == Axis::Horizontal ? -1 : 1;
}

Axis MainAxisOf(Vec2 movement) {
  return std::abs(movement.x) > std::abs(movement.y) ? Axis::Horizontal : Axis::Vertical;
}

}  // namespace

RectTransform::Placement ScrollView::ContentPlacement(Axis axis) {
  if (axis == Axis::Horizontal) return {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 1}};
  return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0, 1}};
}

Handle<SceneObject> ScrollView::Content() {
  if (!content_) {
    content_ = SceneObject::Create("Content", &GetObject());
    content_->Transform().SetPlacement(ContentPlacement(horizontal ? Axis::Horizontal : Axis::Vertical));
  }
  return content_;
}

void ScrollView::OnCreated() {
  // Content() has to come before Viewport(), which reads content_ and cannot make it.
  reportedAt_ = Content()->Transform().AnchoredPosition();
  Viewport()->GetOrAddComponent<RectMask>();
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  velocity_ = {};
}

// Negative when the content is smaller than the view. Range cuts that off at 0, while Offset needs
// it to find the resting place.
float ScrollView::Excess(Axis axis) const {
  const RectTransform& content = content_->Transform();
  return (content.Size() * content.Scale() - ViewSize())[Index(axis)];
}

float ScrollView::Range(Axis axis) const {
  return std::max(Excess(axis), 0.0F);
}

float ScrollView::Offset(Axis axis) const {
  const RectTransform& content = content_->Transform();
  const Rect view = Viewport()->Transform().LocalRect();
  const Rect bounds = Affine::From(content.LocalPosition(), 0, content.Scale()).Bounds(content.LocalRect());
  // Makes the resting place of small content count as offset 0. Content 300 high in a view of 400
  // has 100 to spare; with its pivot in the middle its top rests 50 below the view's, and -50 +
  // 100 * 0.5 = 0.
  const float spare = std::max(-Excess(axis), 0.0F);
  if (axis == Axis::Horizontal) return view.min.x - bounds.min.x + spare * content.Pivot().x;
  return bounds.max.y - view.max.y + spare * (1 - content.Pivot().y);
}

void ScrollView::SetOffset(Axis axis, float offset) {
  const float move = offset - Offset(axis);
  // Negated so that a move that is not a number also returns here, instead of spoiling the
  // position for good.
  if (!(std::abs(move) >= kSmallestMove)) return;
  Vec2 position = content_->Transform().AnchoredPosition();
  position[Index(axis)] += move * Direction(axis);
  content_->Transform().SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition(Axis axis) const {
  // Without a range the share is 0, which reads as 0 across and as 1, the top, upright.
  const float share = Range(axis) > 0 ? Offset(axis) / Range(axis) : 0;
  return axis == Axis::Horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  velocity_[Index(axis)] = 0;
  SetOffset(axis, Range(axis) * (axis == Axis::Horizontal ? position : 1 - position));
}

Tween ScrollView::GlideTo(Axis axis, std::function<float()> offset, float seconds) {
  // Ends an earlier glide, which would otherwise go on setting the offset against this one.
  StopMovement();
  return glide_ =
             Tweens::Float(this, 0, 1, seconds, [this, axis, from = Offset(axis), to = std::move(offset)](float t) {
               SetOffset(axis, Lerp(from, to(), t));
             });
}

void ScrollView::StopMovement() {
  glide_.Kill();
  velocity_ = {};
}

bool ScrollView::CanMove(Axis axis) const {
  return Scrolls(axis) && (Range(axis) > 0 || movement == MovementType::Unrestricted);
}

ScrollMotion ScrollView::Motion(Axis axis) const {
  return {movement, Range(axis), ViewSize()[Index(axis)]};
}

// A drag the other way is left to a scroll view further out, and only when there is one: thumbs do not move straight.
bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
  const Axis axis = MainAxisOf(event.position - event.pressPosition);
  if (CanMove(axis)) return true;
  const Handle<SceneObject> parent = GetObject().Parent();
  return CanMove(Across(axis)) && !(parent && parent->GetComponentInParent<ScrollView>());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  dragging_ = true;
  // Starts from where the pointer was before this event's move, so that an OnDrag with the same
  // event still applies that move.
  pointer_ = ScreenToLocalPoint(event.camera, Viewport()->Transform(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 pointer = event.LocalPosition(Viewport()->Transform());
  const Vec2 moved = pointer - std::exchange(pointer_, pointer);
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    if (!CanMove(axis)) continue;
    const float before = Offset(axis);
    SetOffset(axis, Motion(axis).Drag(before, moved[Index(axis)] * Direction(axis)));
    // Sums what the content really moved, not the finger, so a fling starts at the speed seen even
    // when stretched past an end. Several drags may come between two updates.
    draggedNow_[Index(axis)] += Offset(axis) - before;
  }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  dragging_ = false;
  draggedNow_ = {};
  // Only the fling is dropped. Elastic content past an end still springs back in OnUpdate.
  if (!inertia || event.canceled) velocity_ = {};
}

void ScrollView::OnScroll(const PointerEvent& event) {
  const Axis axis = CanMove(Axis::Vertical) ? Axis::Vertical : Axis::Horizontal;
  const Handle<SceneObject> parent = GetObject().Parent();
  const Handle<ScrollView> outer = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
  // The wheel belongs to the upright list, even over a sideways row inside it.
  if (axis == Axis::Horizontal && outer && outer->IsActiveAndEnabled()) return outer->OnScroll(event);
  if (!CanMove(axis)) return;
  StopMovement();
  // Turning the wheel up gives a smaller offset. From 50, one step up leads to -90, and taking off
  // the overshoot of -90 stops it at 0.
  const float offset = Offset(axis) + (event.delta.x - event.delta.y) * kWheelStep;
  SetOffset(axis, offset - Motion(axis).Overshoot(offset));
}

void ScrollView::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (dragging_) {
    // At 0.02 seconds a frame the velocity goes 0.4 of the way to the finger's, and from 0.05
    // seconds all the way. Frames without movement pull it towards 0, so a finger that rests
    // before lifting causes little or no fling.
    velocity_ = Lerp(velocity_, std::exchange(draggedNow_, {}) / seconds, std::min(seconds * kVelocityResponse, 1.0F));
    return;
  }
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    // Asks Scrolls and not CanMove, so that content whose range has shrunk to 0 can still spring
    // back.
    if (Scrolls(axis)) SetOffset(axis, Motion(axis).Coast(Offset(axis), velocity_[Index(axis)], seconds));
  }
}

void ScrollView::OnLateUpdate() {
  const Vec2 position = content_->Transform().AnchoredPosition();
  // Compares positions instead of noting calls to SetOffset, so a move made directly on the
  // transform is reported too.
  if (std::exchange(reportedAt_, position) == position) return;
  Rest::NoteActivity();
  onValueChanged.Invoke();
}

}  // namespace Engine
