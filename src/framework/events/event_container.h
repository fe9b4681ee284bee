// Holds one event field of each field type.
#pragma once

#include <stdexcept>
#include <unordered_map>

#include "engine/core/global.h"
#include "framework/events/event_field.h"

namespace Tavix {

class EventContainer {
 public:
  static EventContainer& Global() { return Engine::Global<EventContainer>(); }

  template <class T>
  static T* Get() {
    return Global().GetEvent<T>();
  }

  template <class T>
  static void Register() {
    Global().AddEvent<T>();
  }

  template <class T>
  T* GetEvent() const {
    const auto found = typeEvents_.find(TypeId::Of<T>());
    return found == typeEvents_.end() ? nullptr : static_cast<T*>(found->second.get());
  }

  template <class T>
  T& GetOrAddEvent() {
    auto& field = typeEvents_[TypeId::Of<T>()];
    if (!field) field = std::make_unique<T>();
    return static_cast<T&>(*field);
  }

  template <class T>
  void AddEvent() {
    if (GetEvent<T>()) throw std::invalid_argument(fmt::format("{} was already added", TypeId::Of<T>().Name()));
    GetOrAddEvent<T>();
  }

 private:
  std::unordered_map<TypeId, std::unique_ptr<IEventField>> typeEvents_;
};

}  // namespace Tavix
