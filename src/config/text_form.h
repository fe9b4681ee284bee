// The text form of rows, for diagnostics: { ID:1,Name:abc,}
#pragma once

#include <fmt/format.h>

#include <string>

#include "config/schema.h"

namespace cfg {

// The order of the cases matters. A bool is arithmetic too and would print as "true" instead of
// "True", and a string would reach the last case and print as a list of letters.
template <typename T>
std::string ToString(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    // A missing string and an empty one give the same text.
    return value.value_or("");
  } else if constexpr (std::is_same_v<T, Engine::Vec2>) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
  } else if constexpr (Engine::NamedEnum<T>) {
    return EnumText(value);
  } else if constexpr (std::is_same_v<T, WeightMap>) {
    std::string text = "{";
    for (const RewardWeight& pair : value) text += fmt::format("{}:{},", EnumText(pair.Type), pair.Value);
    return text + "}";
  } else if constexpr (Engine::Record<T>) {
    std::string text = "{ ";
    // Each field calls ToString again, so nested records and lists unfold in place. A comma
    // follows each field, the last one included.
    ForEachStoredField(value, [&](std::string_view name, const auto& field) {
      text.append(name).append(":").append(ToString(field)).append(",");
    });
    return text + "}";
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return fmt::to_string(value);
  } else {
    std::string text = "[";
    // The first element is known by its address, so the comma goes between elements only: 1, 2, 3
    // gives [1,2,3].
    for (const auto& element : value) text.append(&element == value.data() ? "" : ",").append(ToString(element));
    return text + "]";
  }
}

}  // namespace cfg
