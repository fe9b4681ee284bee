// A bus keyed by text. A key takes the shape of its first handler, with one argument type or none; calls of another
// shape do nothing.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/global.h"
#include "framework/events/event_field.h"

namespace Tavix {

class StringEventSystem {
 public:
  static StringEventSystem& Global() { return Engine::Global<StringEventSystem>(); }

  template <class... T>
  IUnregister Register(const std::string& key, typename EventField<T...>::Handler action) {
    if (!events_.contains(key)) events_[key] = std::make_unique<EventField<T...>>();
    auto* field = Find<T...>(key);
    return field ? field->Register(std::move(action)) : IUnregister();
  }

  template <class... T>
  void Unregister(const std::string& key, const typename EventField<T...>::Handler& action) {
    if (auto* field = Find<T...>(key)) field->Unregister(action);
  }

  template <class... T>
  void Send(const std::string& key, const T&... data) const {
    if (const auto* field = Find<T...>(key)) field->Trigger(data...);
  }

 private:
  template <class... T>
  EventField<T...>* Find(const std::string& key) const {
    const auto found = events_.find(key);
    return found == events_.end() ? nullptr : EventFieldExtension::As<EventField<T...>>(found->second.get());
  }

  std::unordered_map<std::string, std::unique_ptr<IEventField>> events_;
};

}  // namespace Tavix
