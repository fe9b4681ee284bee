// For code that treats all tables alike: the loader, the compiler and the text form. The game itself needs none of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/tables.h"

namespace cfg {

struct TableName {
  std::string_view space;     // "cfg::item"
  std::string_view property;  // "Item"

  // "item_item"
  std::string PackEntry() const;
};

// Calls visit(name, table) for each table, in load order.
template <typename TablesType, typename Visitor>
void ForEachTable(TablesType& tables, Visitor&& visit) {
#define MORVATH_VISIT_TABLE(space, name, row, key) visit(TableName{#space, #name}, tables.name);
  MORVATH_CONFIG_TABLES(MORVATH_VISIT_TABLE)
#undef MORVATH_VISIT_TABLE
}

template <typename Key, typename Row>
const Key& KeyOf(const Row& row) {
  const Key* key = nullptr;
  row.ApplyFields([&](const Key& first, const auto&...) { key = &first; });
  return *key;
}

// Makes the table's rows findable. Returns the position of a row that repeats a key, if there is one.
template <typename Row, typename Key>
std::optional<std::size_t> BuildIndex(Table<Row, Key>& table) {
  std::vector<Key> keys;
  keys.reserve(table.DataList.size());
  for (const Row& row : table) keys.push_back(KeyOf<Key>(row));
  return table.DataMap.Assign(std::move(keys));
}

// A record with subtypes: its Kind is stored first, and decides which of its fields follow.
template <typename T>
concept Polymorphic = requires(const T& record) { record.Has(""); };

// Calls visit(name, value) for each field that the record has in the pack.
template <Engine::Record T, typename Visitor>
void ForEachStoredField(T& record, Visitor&& visit) {
  if constexpr (Polymorphic<T>) {
    Engine::ForEachField(record, [&](std::string_view name, auto& value) {
      if (record.Has(name)) visit(name, value);
    });
  } else {
    Engine::ForEachField(record, visit);
  }
}

// Calls visit(field, goods) for every item and amount that a value holds, however deep in records and lists it lies:
// prices, costs and rewards alike. `field` is the innermost name.
template <typename T, typename Visitor>
void ForEachGoods(std::string_view field, const T& value, Visitor&& visit) {
  if constexpr (std::is_same_v<T, item::Simple>) {
    visit(field, value);
  } else if constexpr (Engine::Record<T>) {
    ForEachStoredField(value, [&](std::string_view inner, const auto& member) { ForEachGoods(inner, member, visit); });
  } else if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>) {
    for (const auto& element : value) ForEachGoods(field, element, visit);
  }
}

// The member's name, or the number of a value that names none.
template <Engine::NamedEnum E>
std::string EnumText(E value) {
  const std::string_view name = Engine::EnumName(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// Some lists inside a row are looked up by a key. These throw ConfigFormatError if one occurs twice.
void RequireUniqueKeys(const item::ItemRandomCfg& row);
void RequireUniqueKeys(const Plot::PlotBigLockCfg& row);
void RequireUniqueKeys(const Partners::PartnerRelicCfg& row);
void RequireUniqueKeys(const auto&) {}

}  // namespace cfg
