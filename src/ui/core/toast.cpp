/*
 * Announces a toast on the event bus and hands it to a player, either the manager's or the
 * caller's.
 */
#include "ui/core/toast.h"

#include "framework/events/event_bus.h"
#include "ui/core/toast_player.h"
#include "ui/core/ui_manager.h"

namespace Tavix {

void ShowToast(UIToastParam param) {
  // The event gets its content before `param` is moved away, and goes out even when there is no
  // manager to show the toast.
  SendEvent(ToastShownEvent{param.content});
  if (const auto manager = UIManager::Instance()) manager->ShowToast(std::move(param));
}

void ShowToast(std::string content) {
  ShowToast(UIToastParam{.content = std::move(content)});
}

void ShowToast(UIToastParam param, ToastPlayer& player) {
  SendEvent(ToastShownEvent{param.content});
  player.Show(std::move(param));
}

}  // namespace Tavix
