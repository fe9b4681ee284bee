/*
 * Turns events posted at any time into input state that changes once a frame. BeginFrame clears
 * what belonged to the previous frame, takes over the queue and replays it in order through the
 * Apply overloads. Held keys, held buttons and unfinished touches carry over, while Happened looks
 * only at this frame's events.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/rest.h"

namespace Engine {
namespace {

bool IsOver(const PointerInput& pointer) {
  return pointer.phase == PointerPhase::Ended || pointer.phase == PointerPhase::Canceled;
}

}  // namespace

void Input::BeginFrame() {
  std::erase_if(touches_, IsOver);
  for (PointerInput& touch : touches_) touch.phase = PointerPhase::Stationary;
  mouseDelta_ = wheelDelta_ = {};
  events_ = std::exchange(queued_, {});
  for (const InputEvent& event : events_) std::visit([this](const auto& input) { Apply(input); }, event);
  // A press counts as input for as long as it is held.
  if (!events_.empty() || !touches_.empty() || !heldMousePointers_.empty() || !heldKeys_.empty()) Rest::NoteActivity();
}

void Input::Apply(const PointerInput& pointer) {
  if (pointer.id < 0) {
    // Steps add up over the frame: from x 10, events at 15 and 12 give +5 and -3, a delta of 2.
    mouseDelta_ += pointer.position - std::exchange(mousePosition_, pointer.position);
    if (pointer.phase == PointerPhase::Began) heldMousePointers_.insert(pointer.id);
    if (IsOver(pointer)) heldMousePointers_.erase(pointer.id);
    return;
  }
  const auto touch = std::ranges::find(touches_, pointer.id, &PointerInput::id);
  if (touch == touches_.end()) {
    // Only Began adds a touch, so a finger ignored at its press stays ignored until it is lifted
    // and pressed again.
    if (pointer.phase == PointerPhase::Began && (multiTouchEnabled || touches_.empty())) touches_.push_back(pointer);
  } else if (touch->phase == PointerPhase::Began && pointer.phase == PointerPhase::Moved) {
    // Keeps Began visible for the whole frame when a move follows within it.
    touch->position = pointer.position;
  } else {
    *touch = pointer;
  }
}

void Input::Apply(const KeyInput& key) {
  if (key.isDown) {
    heldKeys_.insert(key.key);
  } else {
    heldKeys_.erase(key.key);
  }
}

bool Input::Happened(PointerPhase phase, int id) const {
  return std::ranges::any_of(events_, [&](const InputEvent& event) {
    const auto* pointer = std::get_if<PointerInput>(&event);
    return pointer && pointer->phase == phase && pointer->id == id;
  });
}

}  // namespace Engine
