// A bus keyed by the integer value of an enumerator. Handlers get that value and a list of arguments.
#pragma once

#include <any>
#include <unordered_map>

#include "engine/core/global.h"
#include "framework/events/event_field.h"

namespace Tavix {

class EnumEventSystem {
 public:
  using Arguments = std::vector<std::any>;
  using Field = EventField<int, Arguments>;

  static EnumEventSystem& Global() { return Engine::Global<EnumEventSystem>(); }

  IUnregister Register(auto key, Field::Handler action) {
    return events_[static_cast<int>(key)].Register(std::move(action));
  }

  void Unregister(auto key, const Field::Handler& action) {
    if (Field* field = Find(static_cast<int>(key))) field->Unregister(action);
  }
  void Unregister(auto key) { events_.erase(static_cast<int>(key)); }
  void UnregisterAll() { events_.clear(); }

  void Send(auto key, const Arguments& args = {}) {
    if (const Field* field = Find(static_cast<int>(key))) field->Trigger(static_cast<int>(key), args);
  }

 private:
  Field* Find(int key) {
    const auto found = events_.find(key);
    return found == events_.end() ? nullptr : &found->second;
  }

  std::unordered_map<int, Field> events_;
};

}  // namespace Tavix
