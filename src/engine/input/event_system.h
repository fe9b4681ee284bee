// Hands each frame's input to the widgets under the pointer. Shared through Global<EventSystem>().
#pragma once

#include <map>

#include "engine/input/pointer_event.h"

namespace Engine {

class EventSystem {
 public:
  EventSystem();

  // The object whose pointer handlers get a press on `hit`; null when there is none.
  static Handle<SceneObject> ReceiverOf(Handle<SceneObject> hit);
  // A click from code, with no press and no hit test.
  static void Click(Handle<SceneObject> object);

  // Ends the presses held on `object` or below it, with no click. A list that is being dragged goes on.
  void CancelPressesIn(Handle<SceneObject> object);
  void CancelAllPresses();

  // `component` must be a KeyboardHandler, or null.
  void SetKeyboardFocus(Handle<Component> component);
  Handle<Component> KeyboardFocus() const { return keyboardFocus_; }

 private:
  struct Press {
    PointerEvent event;
    Handle<SceneObject> hit;
    Handle<SceneObject> receiver;  // null once it has had its OnPointerUp
    Handle<SceneObject> dragged;
    bool hasLeft = false;
  };

  void Dispatch();
  void Apply(const PointerInput& pointer);
  void Apply(const WheelInput& wheel);
  void Apply(const KeyInput& key);
  void Apply(const TextInput& text);

  void BeginPress(const PointerInput& pointer);
  static void MovePress(Press& press, Vec2 position);
  static void TryBeginDrag(Press& press);
  static void EndPress(Press& press);
  static void CancelClick(Press& press);
  static void CancelPress(Press& press);

  // A press stays listed while handlers run, since they may cancel it.
  std::map<int, Press> presses_;
  Handle<Component> keyboardFocus_;
};

}  // namespace Engine
