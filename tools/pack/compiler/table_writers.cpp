/*
 * Turns source rows into typed table rows. For each table in the draft, MakeTableWriters makes
 * three closures that share the draft: one adds a row, one empties the table, and one indexes it
 * once the rows are in. Adding a row settles its key first, gets a position from the draft, and
 * then reads the remaining fields over the key's defaults. A missing or repeated key becomes a
 * problem in the draft instead of stopping the compile.
 */
#include "pack/compiler/table_writers.h"

#include "config/encoding/config_format_error.h"
#include "pack/compiler/plot_builder.h"

namespace cfg::pack {
namespace {

template <typename Row, typename Key>
std::optional<Key> ReadKey(std::string_view name, const Table<Row, Key>& table, RowSource& source, const Reader& reader,
                           Draft& draft) {
  static const std::string_view kField = FieldNamesOf(Row{}).front();
  constexpr bool kDungeon = std::is_same_v<Row, FubenDefine>;
  if (const DataNode* key = source.Take(kField)) {
    return (kDungeon ? reader.Field(kField).Shifted() : reader.Field(kField)).template As<Key>(*key);
  }
  // A dungeon without a key gets an id made from its qualified label or, without one, from the
  // number of rows so far, such as "3" for the fourth. The label is taken from a copy of the
  // source, so AddRow can still take it and register it.
  if constexpr (kDungeon) {
    const DataNode* label = RowSource(source).Take("label");
    const std::string seed = label ? reader.As<std::string>(*label) : std::to_string(table.DataList.size());
    return draft.MakeId(fmt::format("{}/{}", name, reader.Evaluate().GetScope().Qualify(seed)));
  } else if constexpr (std::is_same_v<Row, VerticalDefine>) {
    return table.DataList.empty() ? 0 : table.DataList.front().TreasureBlueWeight;
  } else {
    reader.Field(kField).Report(source.Node(), "the row needs this key");
    return std::nullopt;
  }
}

// Sets the key of a new row, and the fields that repeat it unless the source says otherwise.
template <typename Row, typename Key>
void Begin(Row& row, const Key& key) {
  // The key must be the first field of the row type and have exactly the type Key, or this does
  // not compile.
  row.ApplyFields([&](Key& first, auto&...) { first = key; });
  if constexpr (requires { row.PackageId; }) row.PackageId = key;
  if constexpr (requires { row.ItemID_Ref->Icon; } && !requires { row.RewardNum; }) row.ItemID = key;
}

template <typename Row, typename Key>
void AddRow(std::string_view name, Table<Row, Key>& table, Draft& draft, RowSource source, const Scope& scope) {
  std::string row_name(name);
  const Reader reader(scope, row_name, draft.problems);
  const std::optional<Key> key = ReadKey(name, table, source, reader, draft);
  if (key) row_name += fmt::format(" {}", *key);
  Row& row = table.DataList[draft.Place(name, table, key, source.Node())];
  // This has to come before the other fields are read, or the defaults would overwrite what the
  // source gives.
  if (key && !table.Contains(*key)) Begin(row, *key);
  // Only a table with int keys registers labels; elsewhere "label" is left among the rest and read
  // as an ordinary field.
  if constexpr (std::is_same_v<Key, int>) {
    if (const DataNode* label = source.Take("label")) draft.AddLabel(reader, *label, key.value_or(0));
  }
  for (const DataNode* entry : source.TakeRest()) reader.IntoField(*entry, row);
  try {
    RequireUniqueKeys(row);
  } catch (const Tavix::ConfigFormatError& error) {
    reader.Report(source.Node(), error.what());
  }
}

void AddRow(std::string_view name, PlotTable& table, Draft& draft, RowSource source, const Scope& scope) {
  PlotBuilder::Add({name, table, draft}, std::move(source), scope);
}

// Expects the keys in row order. For 7, 9, 7 the third insertion fails, and the problem of row 2
// points to row 0; further repeats also point to the first.
void ReportRepeatedKeys(std::string_view name, std::string_view field, const std::vector<std::string>& keys,
                        Draft& draft) {
  std::map<std::string_view, std::size_t> first_rows;
  for (std::size_t position = 0; position < keys.size(); ++position) {
    const auto [first, is_new] = first_rows.emplace(keys[position], position);
    if (is_new) continue;
    // Fatal problems stop a build even with --lenient.
    Problem problem{.severity = Severity::Fatal, .row = fmt::format("{} {}", name, keys[position]), .field{field}};
    // The first row's place must be in the message before the second Locate overwrites file and
    // line.
    draft.sources.Locate(name, first->second, problem);
    problem.message = fmt::format("this key is already used at {}:{}", problem.file, problem.line);
    draft.sources.Locate(name, position, problem);
    draft.problems.Add(std::move(problem));
  }
}

template <typename Row, typename Key>
TableWriter MakeWriter(std::string_view name, Table<Row, Key>& table, Draft& draft) {
  return {
      [name, &table, &draft](RowSource source, const Scope& scope) {
        AddRow(name, table, draft, std::move(source), scope);
      },
      [&table] { table = {}; },
      [name, &table, &draft] {
        if (!BuildIndex(table)) return;
        std::vector<std::string> keys;
        for (const Row& row : table) keys.push_back(fmt::to_string(KeyOf<Key>(row)));
        ReportRepeatedKeys(name, FieldNamesOf(Row{}).front(), keys, draft);
      },
  };
}

}  // namespace

TableWriters MakeTableWriters(Draft& draft) {
  TableWriters writers;
  ForEachTable(*draft.tables, [&](const TableName& name, auto& table) {
    writers.emplace(name.property, MakeWriter(name.property, table, draft));
  });
  return writers;
}

}  // namespace cfg::pack
