// What the screens are told of an outcome that gives or takes waits for the write that holds it, so that a kill before
// then undoes the outcome whole, of which the player has seen nothing.
#pragma once

#include <string>

#include "framework/events/event_bus.h"
#include "storage/storage_manager.h"
#include "ui/core/toast.h"

namespace Game {

// Everything that the outcome changes is in memory when this is called: the write it waits for holds it all.
template <class Message>
Task<> SendOnceKept(Message message, std::string toast = {}) {
  co_await StorageManager::Keep();
  if (!toast.empty()) ShowToast(toast);
  SendEvent(std::move(message));
}

}  // namespace Game
