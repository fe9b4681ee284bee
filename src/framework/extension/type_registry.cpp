/*
 * Looks types up by linear search in the list that Add fills. The pointers handed out lead into a
 * deque that is only appended to, so they stay valid when more types are added.
 */
#include "framework/extension/type_registry.h"

#include <algorithm>

namespace Tavix {

const TypeInfo* TypeRegistry::Find(TypeId type) const {
  const auto found = std::ranges::find(types_, type, &TypeInfo::id);
  return found == types_.end() ? nullptr : &*found;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
  const auto found = std::ranges::find_if(types_, [&](const TypeInfo& info) { return *info.runtimeType == type; });
  return found == types_.end() ? nullptr : &*found;
}

std::vector<const TypeInfo*> TypeRegistry::InScanOrder() const {
  std::vector<const TypeInfo*> order;
  for (const TypeInfo& type : types_) {
    // Searching from the back finds the module's latest entry, and base() is the place right after
    // it. Registering A1, B1, A2 in modules A and B gives A1, A2, B1.
    const auto lastOfModule = std::ranges::find(order.rbegin(), order.rend(), type.module, &TypeInfo::module);
    order.insert(lastOfModule == order.rend() ? order.end() : lastOfModule.base(), &type);
  }
  return order;
}

std::vector<TypeId> TypeRegistry::Lineage(TypeId type) const {
  std::vector<TypeId> lineage;
  while (type) {
    // Added before the lookup, so an unregistered base still appears, as the last entry.
    lineage.push_back(type);
    const TypeInfo* info = Find(type);
    type = info ? info->base : TypeId();
  }
  return lineage;
}

}  // namespace Tavix
