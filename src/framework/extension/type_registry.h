// The types that can be looked for at run time, with their bases and markers. Start-up lists them explicitly:
//
//   Global<TypeRegistry>().Add<FirstLifeCondition, GuideCondition>("Game").attributes = {ConditionMarker{1}};
#pragma once

#include <any>
#include <deque>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/type_id.h"
#include "framework/namespace.h"

namespace Tavix {

struct TypeInfo {
  TypeId id;
  TypeId base;
  const std::type_info* runtimeType;
  std::string module;
  bool isAbstract = false;
  bool isVisible = true;  // outside its module
  bool isObsolete = false;
  std::vector<std::any> attributes;
};

class TypeRegistry {
 public:
  template <class T, class Base = void>
  TypeInfo& Add(std::string module) {
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>);
    const TypeId base = std::is_void_v<Base> ? TypeId() : TypeId::Of<Base>();
    return types_.emplace_back(TypeId::Of<T>(), base, &typeid(T), std::move(module), std::is_abstract_v<T>);
  }

  const TypeInfo* Find(TypeId type) const;
  const TypeInfo* Find(const std::type_info& type) const;

  // Module by module, each in the order of registration.
  std::vector<const TypeInfo*> InScanOrder() const;
  // The type, its base, that one's base and so on.
  std::vector<TypeId> Lineage(TypeId type) const;

 private:
  std::deque<TypeInfo> types_;
};

}  // namespace Tavix
