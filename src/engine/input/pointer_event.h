// What a component derives from, beside Component, to be told of presses, drags, the wheel and typing.
//
// An event goes to the nearest object, from the one hit upwards, that has an enabled handler of its kind, and there to
// every such handler. Only tap targets are hit: a Button, a TouchArea, or a Graphic that is marked as one.
#pragma once

#include <string_view>

#include "engine/canvas/camera.h"
#include "engine/input/input.h"

namespace Engine {

struct PointerEvent {
  // The pointer in the space of `rect`.
  Vec2 LocalPosition(const RectTransform& rect) const { return ScreenToLocalPoint(camera, rect, position); }

  // In screen points.
  Vec2 position;
  Vec2 pressPosition;
  // Since the last event; of the wheel, in notches with y away from the player.
  Vec2 delta;
  // Null on an overlay canvas.
  Handle<Camera> camera;
  int pointerId = MousePointerId(0);
  // The press did not end by a release: a scroll took it over, or its widget was hidden or rebound.
  bool canceled = false;
};

class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // The held pointer left the object. A cancelled press gets this too, before its OnPointerUp.
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  // Follows every OnPointerDown, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After OnPointerUp, when it was released on the object and not dragged.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PointerHandler() = default;
};

class DragHandler {
 public:
  // A press began on or below the object, which may yet become a drag.
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
  // How far, in screen points, the pointer must move before it drags.
  virtual float DragThreshold() const { return 20; }
  // False leaves the drag to a handler further up, as a row does with a vertical one.
  virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }

  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;

 protected:
  ~ScrollHandler() = default;
};

// Gets the keyboard after EventSystem::SetKeyboardFocus.
class KeyboardHandler {
 public:
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnKey(Key key) = 0;
  // Something else was pressed or took the focus, or the component was hidden.
  virtual void OnKeyboardFocusLost() {}

 protected:
  ~KeyboardHandler() = default;
};

}  // namespace Engine
