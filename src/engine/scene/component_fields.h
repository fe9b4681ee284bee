// A component's listed fields with their types erased, for copying trees and for reading templates.
//
// A field may be of any copyable type. Templates can set those that have a ReadValue, among them a Handle to an asset
// whose class has `static Handle<T> FromAddress(std::string_view)`. They can bind a Handle, an OptionalHandle or a
// vector of handles to a scene object or a component.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/read_value.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// From the generation of each original to its copy.
using CopyMap = std::unordered_map<uint32_t, Handle<Object>>;

struct FieldType {
  void (*copy)(const void* from, void* to, const CopyMap& copies) = nullptr;
  // Null when a template cannot set the field.
  void (*read)(const DataNode& node, void* field) = nullptr;
  // Null unless the field refers into the scene. Answers false when `target` holds nothing of the wanted type.
  bool (*bind)(void* field, SceneObject& target) = nullptr;
  bool (*isBound)(const void* field) = nullptr;
  bool isList = false;
  bool isRequired = false;
};

struct Field {
  std::string_view name;
  void* address;
  const FieldType* type;
};

using FieldList = std::vector<Field>;

template <class T>
  requires requires { T::FromAddress(std::string_view()); }
void ReadValue(const DataNode& node, Handle<T>& asset) {
  asset = node.Text().empty() ? nullptr : T::FromAddress(node.Text());
  if (!asset && !node.Text().empty()) node.Fail("there is no asset '" + node.Text() + "'");
}

namespace Detail {

// The scene object or component type that a field refers to, if it does.
template <class T>
struct Referent {};
template <class T>
  requires(std::same_as<T, SceneObject> || std::derived_from<T, Component>)
struct Referent<Handle<T>> {
  using Type = T;
};
template <class T>
struct Referent<OptionalHandle<T>> : Referent<Handle<T>> {};
template <class T>
struct Referent<std::vector<Handle<T>>> : Referent<Handle<T>> {};

template <class T>
void Repoint(Handle<T>& handle, const CopyMap& copies) {
  const auto copy = copies.find(handle.Id().generation);
  if (copy != copies.end()) handle = static_cast<T*>(copy->second.Get());
}

template <class T>
void Repoint(std::vector<Handle<T>>& handles, const CopyMap& copies) {
  for (Handle<T>& handle : handles) Repoint(handle, copies);
}

template <class T>
Handle<T> FindReferent(SceneObject& target) {
  if constexpr (std::same_as<T, SceneObject>) {
    return &target;
  } else {
    return target.GetComponentInChildren<T>(Search::IncludeInactive);
  }
}

template <class F>
struct FieldOperations {
  static constexpr bool kIsReference = requires { typename Referent<F>::Type; };
  static constexpr bool kIsList = requires(F field) { field.emplace_back(); };

  static void Copy(const void* from, void* to, [[maybe_unused]] const CopyMap& copies) {
    F& target = *static_cast<F*>(to) = *static_cast<const F*>(from);
    if constexpr (kIsReference) Repoint(target, copies);
  }

  static void Read(const DataNode& node, void* field) { ReadValue(node, *static_cast<F*>(field)); }

  static bool Bind(void* field, SceneObject& target) {
    const auto found = FindReferent<typename Referent<F>::Type>(target);
    if (!found) return false;
    if constexpr (kIsList) {
      static_cast<F*>(field)->push_back(found);
    } else {
      *static_cast<F*>(field) = found;
    }
    return true;
  }

  static bool IsBound(const void* field) {
    if constexpr (kIsList) {
      return !static_cast<const F*>(field)->empty();
    } else {
      return static_cast<bool>(*static_cast<const F*>(field));
    }
  }

  static constexpr FieldType Describe() {
    FieldType type{.copy = &Copy};
    if constexpr (kIsReference) {
      type.bind = &Bind;
      type.isBound = &IsBound;
      type.isList = kIsList;
      type.isRequired = std::same_as<F, Handle<typename Referent<F>::Type>>;
    } else if constexpr (Readable<F>) {
      type.read = &Read;
    }
    return type;
  }
};

template <class F>
const FieldType* FieldTypeOf() {
  static constexpr FieldType kType = FieldOperations<F>::Describe();
  return &kType;
}

void AddField(FieldList& list, std::string_view& names, void* address, const FieldType* type);

}  // namespace Detail

template <class... Fields>
void AddFields(FieldList& list, std::string_view names, Fields&... fields) {
  (Detail::AddField(list, names, &fields, Detail::FieldTypeOf<Fields>()), ...);
}

}  // namespace Engine
