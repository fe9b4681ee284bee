// Publish and subscribe, keyed by the exact type of the event record. Handlers run inside the send, in order, and an
// error in one ends the send and reaches the sender.
//
//   RegisterEvent<BagChangedEvent>(this, &TaskSystem::OnBagChanged);
//   SendEvent(BagChangedEvent{.itemId = id});
#pragma once

#include "framework/events/event_container.h"

namespace Tavix {

class EventBus {
 public:
  // The game's bus.
  static EventBus& Global() { return Engine::Global<EventBus>(); }

  // `handler` is a callable, or an object and its member function. It may leave out the record.
  template <class T>
  IUnregister Register(auto&&... handler) {
    return Register<T>(Action<const T&>(std::forward<decltype(handler)>(handler)...));
  }
  template <class T>
  IUnregister Register(Action<const T&>&& action) {
    return events_.GetOrAddEvent<EventField<T>>().Register(std::move(action));
  }

  template <class T>
  void Unregister(auto&&... handler) {
    Unregister<T>(Action<const T&>(std::forward<decltype(handler)>(handler)...));
  }
  template <class T>
  void Unregister(Action<const T&>&& action) {
    if (auto* field = events_.GetEvent<EventField<T>>()) field->Unregister(action);
  }

  template <class T>
  void Send(const T& record) const {
    if (const auto* field = events_.GetEvent<EventField<T>>()) field->Trigger(record);
  }
  // Makes the record only if somebody has ever registered for it.
  template <class T>
  void Send() const {
    if (const auto* field = events_.GetEvent<EventField<T>>()) field->Trigger(T{});
  }

 private:
  EventContainer events_;
};

// Short forms on the game's bus. A handler on a view, a component, a system or a model ends with it.

template <class T>
IUnregister RegisterEvent(auto&&... handler) {
  return EventBus::Global().Register<T>(std::forward<decltype(handler)>(handler)...);
}

template <class T>
void UnregisterEvent(auto&&... handler) {
  EventBus::Global().Unregister<T>(std::forward<decltype(handler)>(handler)...);
}

template <class T>
void SendEvent(const T& record) {
  EventBus::Global().Send(record);
}

template <class T>
void SendEvent() {
  EventBus::Global().Send<T>();
}

}  // namespace Tavix
