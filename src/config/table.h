// One configuration table: its rows in pack order, found by their first field.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "config/find_by.h"
#include "config/key_index.h"

namespace cfg {

// Rows stay where they are for as long as the game runs, so pointers to them may be kept.
template <typename RowType, typename KeyType>
struct Table {
  using Row = RowType;
  using Key = KeyType;

  std::vector<Row> DataList;
  KeyIndex<Key> DataMap;

  // Null if there is no such row.
  const Row* GetOrDefault(const Key& key) const {
    const auto position = DataMap.Find(key);
    return position ? &DataList[*position] : nullptr;
  }

  // Both throw std::out_of_range if there is no such row.
  const Row& Get(const Key& key) const { return DataList[DataMap.At(key)]; }
  const Row& operator[](const Key& key) const { return Get(key); }

  bool Contains(const Key& key) const { return DataMap.Find(key).has_value(); }

  // The first row whose field has this value, or null: tables.Item.FindBy(&ItemCfg::Flag, "power").
  template <typename Field, typename Value>
  const Row* FindBy(Field Row::* field, const Value& value) const {
    return cfg::FindBy(DataList, field, value);
  }

  const Row* begin() const { return DataList.data(); }
  const Row* end() const { return DataList.data() + DataList.size(); }
};

}  // namespace cfg
