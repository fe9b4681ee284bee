// Questions about the types of the run's TypeRegistry. A template is named by any of its instances.
#pragma once

#include "engine/core/global.h"
#include "framework/extension/type_registry.h"

namespace Tavix::TypeExtension {

// The marker of that kind on the type, else on its nearest base that has one. Two on one type throw std::logic_error.
const std::any* FindAttribute(TypeId type, const std::type_info& kind);

std::vector<TypeId> GetTypesInAssemblies();
std::vector<TypeId> GetSubTypesInAssemblies(TypeId type);
std::vector<TypeId> GetAllChildClasses(TypeId type, bool allowAbstract = false, bool ignoreObsolete = false);

// The type itself counts.
bool IsSubclassOfGeneric(TypeId type, TypeId generic);

// An empty id when the module has no such type. Throws std::logic_error when there is no such module.
TypeId GetType(std::string_view assemblyFullname, std::string_view typeFullname);

template <class T>
const T* GetAttribute(TypeId type) {
  return std::any_cast<T>(FindAttribute(type, typeid(T)));
}

// By the object's run-time type.
template <class T>
const T* GetAttribute(const auto& object) {
  const TypeInfo* info = Global<TypeRegistry>().Find(typeid(object));
  return info ? GetAttribute<T>(info->id) : nullptr;
}

template <class T>
std::vector<TypeId> WithAttribute(std::vector<TypeId> types) {
  std::erase_if(types, [](TypeId type) { return !GetAttribute<T>(type); });
  return types;
}

template <class T>
std::vector<TypeId> GetTypesWithClassAttributeInAssemblies() {
  return WithAttribute<T>(GetTypesInAssemblies());
}

template <class T>
std::vector<TypeId> GetSubTypesWithClassAttributeInAssemblies(TypeId type) {
  return WithAttribute<T>(GetSubTypesInAssemblies(type));
}

}  // namespace Tavix::TypeExtension
