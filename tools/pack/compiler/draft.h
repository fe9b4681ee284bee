// What one pass over the source has made so far.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "config/pack/source_map.h"
#include "pack/compiler/reader.h"

namespace cfg::pack {

class Draft {
 public:
  // While a pass runs, each table's DataMap knows only the rows of the pack that is being patched.
  std::unique_ptr<Tables> tables = std::make_unique<Tables>();
  SourceMap sources;
  Problems problems;
  Labels labels;

  // Names a row by its `label` entry. `year` tells the copies of a plot apart.
  void AddLabel(const Reader& reader, const DataNode& entry, int id, int year = 0);

  // An id for a plot or dungeon that depends on `seed` and not on the rows around, since saves remember it.
  int MakeId(std::string_view seed);

  // The id of an equal row that the compiler has made before, or else of this one, added now.
  int Share(Plot::PlotConditionDefine condition, const DataNode& place);
  int Share(Plot::PlotEffectDefine effect, const DataNode& place);

  // Where the row with this key goes: the place of the row that it patches, or a new one at the end.
  template <typename Row, typename Key>
  std::size_t Place(std::string_view name, Table<Row, Key>& table, const std::optional<Key>& key,
                    const DataNode& node) {
    const std::size_t position = (key ? table.DataMap.Find(*key) : std::nullopt).value_or(table.DataList.size());
    if (position == table.DataList.size()) table.DataList.emplace_back();
    sources.Record(name, position, node);
    return position;
  }

 private:
  template <typename Row>
  int Share(std::string_view name, Table<Row, int>& table, Row row, const DataNode& place);

  // Below this, ids are the writers' own.
  static constexpr int kFirstMadeId = 100'000'000;

  std::unordered_set<int> made_ids_;
  std::map<std::string, int> shared_;
  int next_shared_id_ = kFirstMadeId;
};

}  // namespace cfg::pack
