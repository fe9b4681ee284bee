// Looks an entry of a short list up by one of its fields.
#pragma once

#include <vector>

namespace cfg {

// The first entry whose field has this value, or null: FindBy(tables.Attr.DataList, &AttrCfg::Key, AttrType::ZH).
template <typename Entry, typename Field, typename Value>
const Entry* FindBy(const std::vector<Entry>& entries, Field Entry::* field, const Value& value) {
  for (const Entry& entry : entries) {
    if (entry.*field == value) return &entry;
  }
  return nullptr;
}

}  // namespace cfg
