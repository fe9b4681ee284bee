// Field lists and enumerator names. One list for each record drives all its forms: bytes, YAML, JSON and text.
//
//   struct Reward {
//     int Id = 0;
//     int Num = 0;
//     MORVATH_FIELDS(Id, Num)
//   };
//   ForEachField(reward, [](std::string_view name, auto& value) { ... });
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// Inside a struct. A derived record lists its base's fields too.
#define MORVATH_FIELDS(...)                           \
  static constexpr std::string_view FieldNameList() { \
    return #__VA_ARGS__;                              \
  }                                                   \
  template <class FieldsUser>                         \
  void ApplyFields(FieldsUser&& fieldsUser) {         \
    fieldsUser(__VA_ARGS__);                          \
  }                                                   \
  template <class FieldsUser>                         \
  void ApplyFields(FieldsUser&& fieldsUser) const {   \
    fieldsUser(__VA_ARGS__);                          \
  }

// After an enumeration, in its namespace.
#define MORVATH_ENUM(Type, ...)                                                                  \
  [[maybe_unused]] inline std::span<const ::Engine::EnumEntry<Type>> ListEnumEntries(Type) {     \
    using enum Type;                                                                             \
    static constexpr auto kEntries = ::Engine::Detail::NameEntries(#__VA_ARGS__, {__VA_ARGS__}); \
    return kEntries;                                                                             \
  }

namespace Engine {

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

namespace Detail {

// Takes the first name off a list such as "a, b, c".
constexpr std::string_view TakeName(std::string_view& list) {
  while (list.front() == ' ') list.remove_prefix(1);
  size_t length = 0;
  while (length < list.size() && list[length] != ',') ++length;
  const std::string_view name = list.substr(0, length);
  list.remove_prefix(length < list.size() ? length + 1 : length);
  return name;
}

template <size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
  std::array<std::string_view, Count> names;
  for (std::string_view& name : names) name = TakeName(list);
  return names;
}

template <class E, size_t Count>
constexpr std::array<EnumEntry<E>, Count> NameEntries(std::string_view list, const E (&values)[Count]) {
  std::array<EnumEntry<E>, Count> entries{};
  for (size_t i = 0; i < Count; ++i) entries[i] = {TakeName(list), values[i]};
  return entries;
}

}  // namespace Detail

template <class T>
concept Record = requires { std::remove_cvref_t<T>::FieldNameList(); };

template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  record.ApplyFields([&](auto&... fields) {
    [[maybe_unused]] static constexpr auto kNames = Detail::SplitNames<sizeof...(fields)>(T::FieldNameList());
    [[maybe_unused]] size_t index = 0;
    (visit(kNames[index++], fields), ...);
  });
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { ListEnumEntries(value); };

template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
  return ListEnumEntries(E{});
}

// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const EnumEntry<E>& entry : EnumEntries<E>()) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumEntry<E>& entry : EnumEntries<E>()) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace Engine
