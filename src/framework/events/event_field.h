// An event that its owner triggers and others register on, with the delivery rules of Engine::Event.
//
//   EventField<int> OnLevelUp;
//   system.OnLevelUp.Register(this, &HomeView::Refresh);
#pragma once

#include "engine/core/event.h"
#include "framework/events/unregister.h"

namespace Tavix {

// Lets one map hold event fields of different shapes.
class IEventField {
 public:
  virtual ~IEventField() = default;
};

template <class... Args>
class EventField : public IEventField {
 public:
  using Handler = Action<const Args&...>;

  EventField() = default;
  EventField(const EventField&) = delete;
  EventField& operator=(const EventField&) = delete;

  // The handle may outlive the field.
  IUnregister Register(Handler action) {
    onTrigger_.Add(action);
    return IUnregister({life_.Watch(), [this, action] { Unregister(action); }});
  }
  IUnregister Register(auto* object, auto method) { return Register(Handler(object, method)); }

  // Removes the latest equal registration.
  void Unregister(const Handler& action) { onTrigger_.Remove(action); }
  void Unregister(auto* object, auto method) { Unregister(Handler(object, method)); }

  void Trigger(const Args&... args) const { onTrigger_.Invoke(args...); }

 private:
  Event<const Args&...> onTrigger_;
  Lifetime life_;
};

namespace EventFieldExtension {

template <class T>
T* As(IEventField* self) {
  return dynamic_cast<T*>(self);
}

}  // namespace EventFieldExtension
}  // namespace Tavix
