// The raw state of mouse, touches and keys in this frame. Widgets use the event system instead.
#pragma once

#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace Engine {

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Up, Down, Home, End, Shift, W, A, S, D, Q, E };

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// Touches have ids from 0 up. The mouse has one for each button: 0 is left, 1 right and 2 the middle one.
constexpr int MousePointerId(int button) {
  return -1 - button;
}

// Positions are screen points: 1080 by 2160, from the bottom left.
struct PointerInput {
  PointerPhase phase = PointerPhase::Moved;
  Vec2 position;
  int id = MousePointerId(0);
};

struct WheelInput {
  Vec2 position;
  // In notches; y is positive away from the player.
  Vec2 delta;
};

struct KeyInput {
  Key key;
  bool isDown = true;
};

struct TextInput {
  std::string text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

// Shared through `Global<Input>()`.
class Input {
 public:
  // Queues an event for the next frame.
  void Post(InputEvent event) { queued_.push_back(std::move(event)); }
  // Makes the queued events this frame's.
  void BeginFrame();
  std::span<const InputEvent> Events() const { return events_; }

  Vec2 MousePosition() const { return mousePosition_; }
  Vec2 MouseDelta() const { return mouseDelta_; }
  Vec2 WheelDelta() const { return wheelDelta_; }
  bool IsMouseHeld(int button) const { return heldMousePointers_.contains(MousePointerId(button)); }
  bool WasMousePressed(int button) const { return Happened(PointerPhase::Began, MousePointerId(button)); }
  bool WasMouseReleased(int button) const { return Happened(PointerPhase::Ended, MousePointerId(button)); }
  bool IsKeyHeld(Key key) const { return heldKeys_.contains(key); }
  // The fingers on the screen, and those lifted in this frame.
  std::span<const PointerInput> Touches() const { return touches_; }

  // When off, a finger is ignored while another is down.
  bool multiTouchEnabled = true;

 private:
  void Apply(const PointerInput& pointer);
  void Apply(const WheelInput& wheel) { wheelDelta_ += wheel.delta; }
  void Apply(const KeyInput& key);
  void Apply(const TextInput&) {}
  bool Happened(PointerPhase phase, int id) const;

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> events_;
  std::vector<PointerInput> touches_;
  std::set<int> heldMousePointers_;
  std::set<Key> heldKeys_;
  Vec2 mousePosition_;
  Vec2 mouseDelta_;
  Vec2 wheelDelta_;
};

}  // namespace Engine
