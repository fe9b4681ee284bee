#include "engine/core/global.h"

#include <vector>

namespace Engine::Detail {
namespace {

[[clang::no_destroy]] constinit std::vector<void (*)()> destroyers;

}  // namespace

void OnGlobalsReset(void (*destroy)()) {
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
