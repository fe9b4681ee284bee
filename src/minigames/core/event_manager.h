// How the components of a mini-game talk to each other: one table of listeners for each enumeration of events.
// Nobody needs to unregister, since a listener ends with the component that owns it.
#pragma once

#include <map>
#include <vector>

#include "engine/assets/scene.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "game/namespace.h"

namespace Game {

template <class Etype, class... Param>
class EventManager {
 public:
  // Takes the sender, or nothing.
  using Callback = Action<Handle<Component>, Param...>;

  struct ListenerInfo {
    Handle<Component> owner;
    Callback action;
  };
  using Table = std::map<Etype, std::vector<ListenerInfo>>;

  EventManager() { Scene::OnUnloaded().Add(&RemoveRedundancies); }

  static Table& Listeners() { return Global<EventManager>().listeners_; }

  static void AddListener(Etype eventName, Handle<Component> owner, Callback action) {
    Listeners()[eventName].push_back({owner, std::move(action)});
  }

  static void RemoveListener(Handle<Component> owner) {
    for (const auto& entry : Listeners()) RemoveCallback(entry.first, owner);
  }

  static void RemoveCallback(Etype eventName, Handle<Component> owner) {
    const auto entry = Listeners().find(eventName);
    if (entry == Listeners().end()) return;
    std::erase_if(entry->second, [owner](const ListenerInfo& listener) { return listener.owner == owner; });
  }

  static void RemoveRedundancies() {
    // A scene that is still open when the run ends outlives the table.
    if (!ExistingGlobal<EventManager>()) return;
    for (auto& entry : Listeners()) {
      std::erase_if(entry.second, [](const ListenerInfo& listener) { return !listener.owner; });
    }
    std::erase_if(Listeners(), [](const auto& entry) { return entry.second.empty(); });
  }

  // Calls the listeners at once, in the order they were added. An error ends the walk and reaches the poster.
  static void PostNotification(Etype eventName, Handle<Component> sender, Param... param) {
    const auto entry = Listeners().find(eventName);
    if (entry == Listeners().end()) return;
    for (const ListenerInfo& listener : std::vector(entry->second)) {
      if (listener.owner) listener.action(sender, param...);
    }
  }

 private:
  Table listeners_;
};

}  // namespace Game
