// State that exists once for each run of the game. It takes the place of mutable statics, so that the game can be torn
// down and started again inside one process. Main thread only.
#pragma once

#include <memory>

namespace Engine {
namespace Detail {

template <class T>
[[clang::no_destroy]] inline std::unique_ptr<T> globalSlot;

void OnGlobalsReset(void (*destroy)());

// Destroys every Global, the newest first.
void ResetGlobals();

}  // namespace Detail

// The run's one T, made on first use and destroyed when the Runtime ends.
template <class T>
T& Global() {
  if (!Detail::globalSlot<T>) [[unlikely]] {
    Detail::globalSlot<T> = std::make_unique<T>();
    Detail::OnGlobalsReset([] { Detail::globalSlot<T>.reset(); });
  }
  return *Detail::globalSlot<T>;
}

// The run's T if it exists, for destructors that must not bring it back.
template <class T>
T* ExistingGlobal() {
  return Detail::globalSlot<T>.get();
}

}  // namespace Engine
