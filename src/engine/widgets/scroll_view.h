// A window onto a larger child, the content, which the player drags, flings and wheels.
//
// The content's parent is the viewport, and clips it. Without a `content` an empty one is made. Offsets run from 0,
// with the content's top or left in view, to the range. Content that is smaller than the view rests by its pivot.
#pragma once

#include <functional>

#include "engine/canvas/touch_area.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/layout/axis.h"
#include "engine/tween/tween.h"
#include "engine/widgets/scroll_motion.h"

namespace Engine {

class ScrollView : public TouchArea, public DragHandler, public ScrollHandler {
 public:
  // For content that grows along `axis` from the view's start, and fills the view across it.
  static RectTransform::Placement ContentPlacement(Axis axis);

  Handle<SceneObject> Content();
  Handle<SceneObject> Viewport() const { return content_->Parent(); }
  Vec2 ViewSize() const { return Viewport()->Transform().Size(); }

  float Range(Axis axis) const;
  float Offset(Axis axis) const;
  void SetOffset(Axis axis, float offset);

  // From 0 at the left and at the bottom to 1 at the right and at the top. Setting it ends a fling.
  float NormalizedPosition(Axis axis) const;
  void SetNormalizedPosition(Axis axis, float position);

  // Eases to `offset`, which is asked anew in every frame. The player's touch takes over from it.
  Tween GlideTo(Axis axis, std::function<float()> offset, float seconds);
  void StopMovement();
  bool IsDragging() const { return dragging_; }

  void OnPotentialDrag(const PointerEvent& /*event*/) override { StopMovement(); }
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  Event<> onValueChanged;  // after a frame's updates, when the content has moved

  bool horizontal = false;
  bool vertical = true;
  MovementType movement = MovementType::Elastic;
  bool inertia = true;
  MORVATH_COMPONENT(TouchArea, horizontal, vertical, movement, inertia, content_)

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
  bool CanMove(Axis axis) const;
  float Excess(Axis axis) const;
  ScrollMotion Motion(Axis axis) const;

  OptionalHandle<SceneObject> content_;

  Tween glide_;
  Vec2 velocity_;
  Vec2 pointer_;     // in the viewport
  Vec2 draggedNow_;  // since the last update
  Vec2 reportedAt_;
  bool dragging_ = false;
};

}  // namespace Engine
