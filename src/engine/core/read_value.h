// Reads typed values from a DataNode; a wrong type or an unknown key is a DataError. A type of your own joins by
// MORVATH_FIELDS or by a ReadValue overload in its namespace.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_node.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "engine/core/ordered_map.h"

namespace Engine {
namespace Detail {

int64_t ReadInteger(const DataNode& node, int64_t min, int64_t max);
[[noreturn]] void FailUnknown(const DataNode& node, std::string_view what, std::string_view name,
                              std::string_view known);

}  // namespace Detail

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, double& value);
void ReadValue(const DataNode& node, std::string& value);
void ReadValue(const DataNode& node, DataNode& value);
void ReadValue(const DataNode& node, Color& value);
// [x, y], or one number for both.
void ReadValue(const DataNode& node, Vec2& value);
// [left, top, right, bottom], [horizontal, vertical], or one number for all.
void ReadValue(const DataNode& node, Edges& value);

template <std::integral T>
void ReadValue(const DataNode& node, T& value) {
  constexpr auto kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
  value = static_cast<T>(Detail::ReadInteger(node, std::numeric_limits<T>::min(), static_cast<int64_t>(kMax)));
}

template <NamedEnum E>
void ReadValue(const DataNode& node, E& value) {
  if (const std::optional<E> named = ParseEnum<E>(node.Text())) {
    value = *named;
    return;
  }
  std::string known;
  for (const EnumEntry<E>& entry : EnumEntries<E>()) known.append(known.empty() ? "" : ", ").append(entry.name);
  Detail::FailUnknown(node, "name", node.Text(), known);
}

template <class T>
concept Readable = requires(const DataNode& node, T& value) { ReadValue(node, value); };

template <class T>
T ReadAs(const DataNode& node) {
  T value{};
  ReadValue(node, value);
  return value;
}

template <Readable T>
void ReadValue(const DataNode& node, std::optional<T>& value) {
  value = node.IsNull() ? std::nullopt : std::optional(ReadAs<T>(node));
}

template <Readable T>
void ReadValue(const DataNode& node, std::vector<T>& values) {
  values.clear();
  for (const DataNode& item : node.Items()) values.push_back(ReadAs<T>(item));
}

template <Readable T>
void ReadValue(const DataNode& node, OrderedMap<std::string, T>& values) {
  values.clear();
  for (const DataNode& entry : node.Entries()) ReadValue(entry, values[entry.key]);
}

// Fields that the node leaves out keep their values.
template <Record T>
void ReadValue(const DataNode& node, T& record) {
  for (const DataNode& entry : node.Entries()) {
    bool known = false;
    ForEachField(record, [&](std::string_view name, auto& field) {
      if (name != entry.key) return;
      ReadValue(entry, field);
      known = true;
    });
    if (!known) Detail::FailUnknown(entry, "key", entry.key, T::FieldNameList());
  }
}

}  // namespace Engine
