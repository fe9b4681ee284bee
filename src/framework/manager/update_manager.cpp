/*
 * Passes listeners on to the UpdateManager. Each function names the manager's method of the same
 * name, and Forward calls it, or silently drops the request when there is no instance.
 */
#include "framework/manager/update_manager.h"

namespace Tavix::UpdateProviderExtension {
namespace {

// The operation is a template parameter because the adding methods take the listener by value and
// the removing ones by reference, which makes their pointer types differ.
void Forward(auto operation, const Action<>& listener) {
  if (const auto manager = UpdateManager::Instance()) ((*manager).*operation)(listener);
}

}  // namespace

void AddUpdateListener(const Action<>& listener) {
  Forward(&UpdateManager::AddUpdateListener, listener);
}

void RemoveUpdateListener(const Action<>& listener) {
  Forward(&UpdateManager::RemoveUpdateListener, listener);
}

void AddLateUpdateListener(const Action<>& listener) {
  Forward(&UpdateManager::AddLateUpdateListener, listener);
}

void RemoveLateUpdateListener(const Action<>& listener) {
  Forward(&UpdateManager::RemoveLateUpdateListener, listener);
}

void AddFixedUpdateListener(const Action<>& listener) {
  Forward(&UpdateManager::AddFixedUpdateListener, listener);
}

void RemoveFixedUpdateListener(const Action<>& listener) {
  Forward(&UpdateManager::RemoveFixedUpdateListener, listener);
}

}  // namespace Tavix::UpdateProviderExtension
