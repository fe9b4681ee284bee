#include "engine/core/global.h"

#include <mutex>
#include <vector>

namespace Engine::Detail {
namespace {

[[clang::no_destroy]] constinit std::vector<void (*)()> destroyers;

}  // namespace

void OnGlobalsReset(void (*destroy)()) {
  // A plain singleton may be made on another thread, under a lock that covers only its own slot.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  destroyers.push_back(destroy);
}

void ResetGlobals() {
  while (!destroyers.empty()) {
    const auto destroy = destroyers.back();
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace Engine::Detail
