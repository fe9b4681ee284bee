/*
 * Completes and releases a shared load in either order; whichever comes second runs onReleased.
 */
#include "engine/assets/asset_handle.h"

#include <utility>

namespace Engine {

void LoadOperation::Complete(Handle<Object> loaded, std::string errorText) {
  status = errorText.empty() ? LoadStatus::Succeeded : LoadStatus::Failed;
  result = errorText.empty() ? loaded : nullptr;
  error = std::move(errorText);
  // The outcome is stored by now, for handlers to read.
  std::exchange(onCompleted, {}).InvokeGuarded();
  if (released) std::exchange(onReleased, {})();
}

void LoadOperation::Release() {
  released = true;
  if (status != LoadStatus::Running) std::exchange(onReleased, {})();
}

}  // namespace Engine
