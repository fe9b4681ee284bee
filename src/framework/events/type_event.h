// An object that handles one record type of the game's bus itself.
#pragma once

#include "framework/events/event_bus.h"

namespace Tavix {

template <class T>
class ITypeEvent {
 public:
  virtual ~ITypeEvent() = default;
  virtual void Action(const T& e) = 0;
};

namespace TypeEventExtension {

template <class T>
IUnregister RegisterEvent(ITypeEvent<T>& self) {
  return EventBus::Global().Register<T>(&self, &ITypeEvent<T>::Action);
}

template <class T>
void UnregisterEvent(ITypeEvent<T>& self) {
  EventBus::Global().Unregister<T>(&self, &ITypeEvent<T>::Action);
}

}  // namespace TypeEventExtension
}  // namespace Tavix
