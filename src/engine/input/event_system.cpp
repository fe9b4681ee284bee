/*
 * Dispatch runs in the input phase of each frame: it first lets go of widgets that are no longer
 * shown, then applies the frame's events in order. A pointer's press is kept in presses_ from
 * BeginPress, through MovePress, to EndPress or a cancel. Its receiver is the object that may be
 * clicked, and `dragged` the one that has taken it for a drag; when these differ, the click is
 * canceled as the drag begins. Both are emptied before their last event is sent, so a handler that
 * cancels presses meanwhile does not cause a second one.
 */
#include "engine/input/event_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/display_order.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

// The first enabled Handler from `object` upwards that `accepts` agrees to.
template <class Handler>
Handle<Component> FindHandler(Handle<SceneObject> object, const auto& accepts) {
  for (; object; object = object->Parent()) {
    for (const Handle<Component>& component : object->Components()) {
      const auto* handler = component.GetAs<Handler>();
      if (handler && component->IsActiveAndEnabled() && accepts(*handler)) return component;
    }
  }
  return nullptr;
}

template <class Handler>
Handle<SceneObject> NearestWith(Handle<SceneObject> object) {
  const Handle<Component> handler = FindHandler<Handler>(object, [](const Handler&) { return true; });
  return handler ? &handler->GetObject() : nullptr;
}

// The event is a copy, because a handler may end the press that holds it.
template <class Handler>
void Send(Handle<SceneObject> object, void (Handler::*call)(const PointerEvent&), const PointerEvent event) {
  // Callers rely on this: they send to a receiver or a dragged object that may already be null.
  if (!object) return;
  // The list is copied because a handler may add or remove components while it is walked.
  for (const Handle<Component>& component : std::vector(object->Components())) {
    auto* handler = component.GetAs<Handler>();
    if (handler && component->IsEnabled()) Guard([&] { (handler->*call)(event); });
  }
}

// A locked group swallows the pointer.
Handle<SceneObject> InteractiveAt(Vec2 position) {
  const Handle<SceneObject> hit = DisplayOrder().HitTest(position);
  return hit && CanvasGroup::AllowsInteraction(*hit) ? hit : nullptr;
}

// An inactive object or a disabled Canvas hides everything below it, so the walk goes up to the
// root.
bool IsShown(const SceneObject& object) {
  const Handle<Canvas> canvas = object.GetComponent<Canvas>();
  if (!object.IsActiveSelf() || (canvas && !canvas->IsEnabled())) return false;
  return !object.Parent() || IsShown(*object.Parent());
}

}  // namespace

EventSystem::EventSystem() {
  // The hook holds `this`, so the object must stay where it is for as long as the hook can run.
  FrameLoop::AddHook(Phase::Input, [this] { Dispatch(); });
}

Handle<SceneObject> EventSystem::ReceiverOf(Handle<SceneObject> hit) {
  return NearestWith<PointerHandler>(hit);
}

// Goes to the handlers on the object itself, with no search of its parents, and sends neither a
// down nor an up. Groups that lock interaction are not asked.
void EventSystem::Click(Handle<SceneObject> object) {
  if (!object || !object->IsActiveInHierarchy()) return;
  const Vec2 center = Canvas::LocalToScreen(*object).Point(object->Transform().LocalRect().Center());
  Send(object, &PointerHandler::OnPointerClick,
       {.position = center, .pressPosition = center, .camera = Canvas::CameraOf(*object)});
}

void EventSystem::CancelPressesIn(Handle<SceneObject> object) {
  for (auto& [id, press] : presses_) {
    // Only the click is canceled here, so a list outside `object` that drags the press keeps it.
    // The entries stay in presses_ until their release comes.
    if (press.receiver && press.receiver->IsChildOf(object)) CancelClick(press);
    if (press.dragged && press.dragged->IsChildOf(object)) CancelPress(press);
  }
}

void EventSystem::CancelAllPresses() {
  for (auto& [id, press] : presses_) CancelPress(press);
}

void EventSystem::SetKeyboardFocus(Handle<Component> component) {
  if (component == keyboardFocus_) return;
  // The new focus is stored before the former is told, so its handler already sees the new one,
  // and setting that one again returns at once.
  auto* former = std::exchange(keyboardFocus_, component).GetAs<KeyboardHandler>();
  if (former) Guard([&] { former->OnKeyboardFocusLost(); });
}

void EventSystem::Dispatch() {
  // Done before the events, so that none of them reaches a widget hidden since the last frame.
  if (keyboardFocus_ && !IsShown(keyboardFocus_->GetObject())) SetKeyboardFocus(nullptr);
  for (auto& [id, press] : presses_) {
    if (press.receiver && !IsShown(*press.receiver)) CancelClick(press);
    if (press.dragged && !IsShown(*press.dragged)) CancelPress(press);
  }
  Input& input = Global<Input>();
  input.BeginFrame();
  for (const InputEvent& event : input.Events()) {
    Guard([&] { std::visit([this](const auto& each) { Apply(each); }, event); });
  }
}

void EventSystem::Apply(const PointerInput& pointer) {
  if (pointer.id < MousePointerId(0)) return;
  if (pointer.phase == PointerPhase::Began) return BeginPress(pointer);
  const auto found = presses_.find(pointer.id);
  // Moves and releases of a press that BeginPress refused end here.
  if (found == presses_.end()) return;
  Press& press = found->second;
  // Canceling first empties the press, so the move and the end below have nobody left to send to,
  // and only the erasing remains.
  if (pointer.phase == PointerPhase::Canceled) CancelPress(press);
  // A release may come at a new place, and so can still begin a drag or leave the widget before
  // the press ends.
  MovePress(press, pointer.position);
  if (pointer.phase == PointerPhase::Ended || pointer.phase == PointerPhase::Canceled) {
    EndPress(press);
    presses_.erase(found);
  }
}

void EventSystem::Apply(const WheelInput& wheel) {
  const Handle<SceneObject> target = NearestWith<ScrollHandler>(InteractiveAt(wheel.position));
  if (!target) return;
  Send(target, &ScrollHandler::OnScroll, {wheel.position, wheel.position, wheel.delta, Canvas::CameraOf(*target)});
}

void EventSystem::Apply(const KeyInput& key) {
  auto* handler = keyboardFocus_.GetAs<KeyboardHandler>();
  if (handler && key.isDown) handler->OnKey(key.key);
}

void EventSystem::Apply(const TextInput& text) {
  if (auto* handler = keyboardFocus_.GetAs<KeyboardHandler>()) handler->OnTextInput(text.text);
}

void EventSystem::BeginPress(const PointerInput& pointer) {
  // Its release was lost, as when another window took the mouse.
  if (auto stale = presses_.extract(pointer.id)) CancelPress(stale.mapped());
  // With multi-touch off, a second pointer is ignored for as long as another press is listed.
  if (!Global<Input>().multiTouchEnabled && !presses_.empty()) return;

  const Handle<SceneObject> hit = InteractiveAt(pointer.position);
  // A press outside the focused component's object, or on nothing, takes the keyboard focus away;
  // one on its children keeps it.
  if (keyboardFocus_ && !(hit && hit->IsChildOf(&keyboardFocus_->GetObject()))) SetKeyboardFocus(nullptr);
  if (!hit) return;
  const Handle<SceneObject> receiver = ReceiverOf(hit);
  // A second finger on the same widget would click it twice.
  if (receiver && std::ranges::any_of(presses_, [&](const auto& other) { return other.second.receiver == receiver; }))
    return;

  const PointerEvent event{pointer.position, pointer.position, {}, Canvas::CameraOf(*hit), pointer.id};
  // Listed before the handlers are told, so that they can cancel it. The receiver may be null:
  // such a press cannot click but can still drag.
  presses_[pointer.id] = {event, hit, receiver};
  Send(NearestWith<DragHandler>(hit), &DragHandler::OnPotentialDrag, event);
  Send(receiver, &PointerHandler::OnPointerDown, event);
}

void EventSystem::MovePress(Press& press, Vec2 position) {
  if (position == press.event.position) return;
  // The delta is counted from the last place, not from the press: 100 to 130 to 135 gives 30, then
  // 5.
  press.event.delta = position - std::exchange(press.event.position, position);
  if (!press.dragged) TryBeginDrag(press);
  // The move that begins a drag is also its first OnDrag.
  if (press.dragged) return Send(press.dragged, &DragHandler::OnDrag, press.event);
  if (!press.receiver) return;
  const bool hasLeft = ReceiverOf(InteractiveAt(position)) != press.receiver;
  // Only the step from inside to outside sends an exit. Coming back clears hasLeft without an
  // event, so leaving again sends another.
  if (!std::exchange(press.hasLeft, hasLeft) && hasLeft)
    Send(press.receiver, &PointerHandler::OnPointerExit, press.event);
}

void EventSystem::TryBeginDrag(Press& press) {
  // The straight distance from the press, not the length of the path: from (100, 100) to (103,
  // 104) it is 5, enough for a threshold of 5 but not of 10. A handler that refuses is passed
  // over, so an outer one may take the drag.
  const float distance = (press.event.position - press.event.pressPosition).Length();
  const Handle<Component> handler = FindHandler<DragHandler>(press.hit, [&](const DragHandler& candidate) {
    return distance >= candidate.DragThreshold() && candidate.AcceptsDrag(press.event);
  });
  if (!handler) return;
  press.dragged = &handler->GetObject();
  // The widget gets its OnPointerUp before the drag begins. An object that is both receiver and
  // dragged stays the receiver, gets its up at the end, and is not clicked.
  if (press.receiver != press.dragged) CancelClick(press);
  Send(press.dragged, &DragHandler::OnBeginDrag, press.event);
}

void EventSystem::EndPress(Press& press) {
  const Handle<SceneObject> receiver = std::exchange(press.receiver, nullptr);
  const Handle<SceneObject> dragged = std::exchange(press.dragged, nullptr);
  // The hit test is made anew before any handler runs, so a widget that was covered or moved away
  // since the press is not clicked.
  const bool isClick = receiver && !dragged && ReceiverOf(InteractiveAt(press.event.position)) == receiver;
  // The pointer may have stood still while something came to cover the widget.
  if (!isClick && !dragged && !press.hasLeft) Send(receiver, &PointerHandler::OnPointerExit, press.event);
  Send(receiver, &PointerHandler::OnPointerUp, press.event);
  if (isClick) Send(receiver, &PointerHandler::OnPointerClick, press.event);
  Send(dragged, &DragHandler::OnEndDrag, press.event);
}

void EventSystem::CancelClick(Press& press) {
  const Handle<SceneObject> receiver = std::exchange(press.receiver, nullptr);
  // The canceled mark goes on a copy, since a drag of the same press may go on and must not look
  // canceled.
  PointerEvent event = press.event;
  event.canceled = true;
  if (!press.hasLeft) Send(receiver, &PointerHandler::OnPointerExit, event);
  Send(receiver, &PointerHandler::OnPointerUp, event);
}

void EventSystem::CancelPress(Press& press) {
  CancelClick(press);
  // Without a hit, a later move finds no handler and cannot begin a new drag, though the press
  // stays listed until its release.
  press.hit = nullptr;
  press.event.canceled = true;
  Send(std::exchange(press.dragged, nullptr), &DragHandler::OnEndDrag, press.event);
}

}  // namespace Engine
