// The handle that every registration returns. It may be dropped: the registration then simply goes on.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/namespace.h"

namespace Tavix {

// Copies share one registration, which ends at most once. A default handle has none.
class IUnregister {
 public:
  IUnregister() = default;
  explicit IUnregister(Action<> onUnregister) : onUnregister_(std::make_shared<Action<>>(std::move(onUnregister))) {}

  void Unregister() const {
    if (onUnregister_) std::exchange(*onUnregister_, nullptr)();
  }

  // Whether there is still a registration to end.
  explicit operator bool() const { return onUnregister_ && *onUnregister_; }
  bool operator==(const IUnregister&) const = default;

 private:
  std::shared_ptr<Action<>> onUnregister_;
};

using CustomUnregister = IUnregister;

// A base or member for whoever collects registrations to end them together.
struct IUnregisterList {
  std::vector<IUnregister> UnregisterList;
};

namespace UnregisterListExtension {

inline void AddToUnregisterList(IUnregister self, IUnregisterList& list) {
  list.UnregisterList.push_back(std::move(self));
}

inline void UnregisterAll(IUnregisterList& self) {
  for (const IUnregister& handle : std::exchange(self.UnregisterList, {})) handle.Unregister();
}

}  // namespace UnregisterListExtension
}  // namespace Tavix
