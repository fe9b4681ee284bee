// One object for each type. The key is the type named at registration, not the object's own class.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/type_id.h"
#include "framework/namespace.h"

namespace Tavix {

class TypeMap {
 public:
  // Replaces an earlier entry.
  template <class T>
  void Register(std::shared_ptr<T> instance) {
    instances_[TypeId::Of<T>()] = std::move(instance);
  }

  template <class T>
  T* Get() const {
    const auto found = instances_.find(TypeId::Of<T>());
    return found == instances_.end() ? nullptr : static_cast<T*>(found->second.get());
  }

 private:
  std::unordered_map<TypeId, std::shared_ptr<void>> instances_;
};

}  // namespace Tavix
