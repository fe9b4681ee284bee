// What the rules in rules/ are written with. A rule names the row it is about, and the validator finds its table, key,
// file and line:
//
//   for (const auto& gift : v.tables.PushGift) {
//     v.Require(gift.Param.size() == 2, gift, "Param", "needs two values");
//     v.Names(gift, "ProductId", gift.ProductId, v.tables.Product);
//   }
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/pack/problems.h"
#include "config/pack/source_map.h"
#include "config/tables.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/asset_index.h"
#include "engine/scene/loose_path.h"
#include "engine/templates/part_library.h"
#include "engine/text/font.h"

namespace cfg::pack {

// A row of one of the tables, or a whole table. A record inside a row is not one: name the row.
struct Subject {
  template <typename RowOrTable>
  Subject(const RowOrTable& subject) : address(&subject) {}
  // Where a row lies, for a walk that knows its rows only by their addresses.
  struct At {
    const void* address;
  };
  Subject(At row) : address(row.address) {}
  const void* address;
};

// What the rows' pictures, sounds, animations and characters are looked up in.
struct AssetCatalog {
  Engine::AssetIndex files;
  Engine::Font font;
};

class Validator {
 public:
  // Without `assets`, none are looked for.
  Validator(const Tables& tables, const SourceMap& sources, const AssetCatalog* assets, Problems& problems);

  const Tables& tables;
  // The global constants, all zero if their row is missing.
  const VerticalDefine& constants;

  // Reports an error unless `holds`, which it returns.
  template <typename... Args>
  bool Require(bool holds, Subject subject, std::string_view field, fmt::format_string<Args...> message,
               Args&&... args) {
    if (!holds) Report(Severity::Error, subject, field, fmt::format(message, std::forward<Args>(args)...));
    return holds;
  }

  void Warn(Subject subject, std::string_view field, std::string message);

  // The id must name a row of the table. Returns that row, or null.
  template <typename Row, typename Key>
  const Row* Names(Subject subject, std::string_view field, const std::type_identity_t<Key>& id,
                   const Table<Row, Key>& table) {
    const Row* row = table.GetOrDefault(id);
    if (!row) Require(false, subject, field, "{} names no row of {}", id, NameOf(table));
    return row;
  }

  template <typename Row>
  void Names(Subject subject, std::string_view field, const std::vector<int>& ids, const Table<Row, int>& table) {
    for (const int id : ids) Names(subject, field, id, table);
  }

  // The ids must name plots, in whatever table.
  void NamesPlot(Subject subject, std::string_view field, int id);
  void NamesPlot(Subject subject, std::string_view field, const std::vector<int>& ids);

  // The game looks this row up by its key. Returns it, or null.
  template <typename Row, typename Key>
  const Row* Needs(const Table<Row, Key>& table, const std::type_identity_t<Key>& key) {
    const Row* row = table.GetOrDefault(key);
    Require(row != nullptr, table, "", "needs a row {}", key);
    return row;
  }

  template <typename Row>
  void NeedsRange(const Table<Row, int>& table, int first, int last) {
    // Stopping at the first gap keeps a wild bound from flooding the report.
    for (int key = first; key <= last && Needs(table, key);) ++key;
  }

  // No two rows may give the same value. `value` is a member pointer or a function of the row.
  template <typename Row, typename Key, typename Value>
  void Unique(const Table<Row, Key>& table, std::string_view field, Value value) {
    std::set<std::decay_t<std::invoke_result_t<Value, const Row&>>> seen;
    for (const Row& row : table) {
      Require(seen.insert(std::invoke(value, row)).second, row, field, "is the same as in an earlier row");
    }
  }

  // The value must rise strictly from row to row, among the rows that `group` puts together.
  template <typename Row, typename Key, typename Value, typename Group = int (*)(const Row&)>
  void Ascending(
      const Table<Row, Key>& table, std::string_view field, Value value, Group group = [](const Row&) { return 0; }) {
    std::map<std::decay_t<std::invoke_result_t<Group, const Row&>>, const Row*> previous;
    for (const Row& row : table) {
      const Row*& before = previous[std::invoke(group, row)];
      if (before)
        Require(std::invoke(value, *before) < std::invoke(value, row), row, field, "must rise from row to row");
      before = &row;
    }
  }

  // Assets that must exist. An empty name is passed over, and a missing asset is a warning.
  void Sprite(Subject subject, std::string_view field, std::string_view atlas, std::string_view name);
  void Sound(Subject subject, std::string_view field, std::string_view address) {
    Asset(subject, field, "sounds", address);
  }
  void Animation(Subject subject, std::string_view field, std::string_view address) {
    Asset(subject, field, "animations", address);
  }

  // A clip or skin inside an animation file. An empty name is the file's first clip or its bare parts, and a missing
  // one is a warning; a missing file is left to Animation.
  void Clip(Subject subject, std::string_view field, std::string_view animation, std::string_view clip);
  void Skin(Subject subject, std::string_view field, std::string_view animation, std::string_view skin);

  // A YAML file among the assets, such as a screen's template. Nothing without assets or without the file.
  std::optional<Engine::DataNode> Document(std::string_view folder, std::string_view address) const;

  bool HasAssets() const { return assets_ != nullptr; }
  // Whether a view of that name finds its template, as the game looks for it.
  bool HasScreen(std::string_view view) const;
  // What that view's template builds, by name alone. Null without assets or without the screen, or when its template
  // cannot be read, which is a warning.
  const Engine::NameTree* Screen(Subject subject, std::string_view field, std::string_view view);

  // The font must have every character of the text.
  void Legible(Subject subject, std::string_view field, std::string_view text);

  // All 36 story and dungeon plot tables.
  const std::vector<const PlotTable*>& PlotTables() const { return plot_tables_; }
  // "Item" for a table, "Item 10008" for a row.
  std::string NameOf(Subject subject) const;

 private:
  // Where a table and its rows lie in memory.
  struct Extent {
    std::string_view name;
    const void* table;
    std::function<std::optional<std::size_t>(const void*)> position_of;
    std::function<std::string(std::size_t)> key_at;
  };

  void Asset(Subject subject, std::string_view field, std::string_view folder, std::string_view address);
  void Report(Severity severity, Subject subject, std::string_view field, std::string message);
  // Null without assets, or when there is no such file.
  const Engine::Skeleton* SkeletonAt(Subject subject, std::string_view field, std::string_view animation);

  const SourceMap& sources_;
  const AssetCatalog* assets_;
  Problems& problems_;
  std::vector<Extent> extents_;
  std::vector<const PlotTable*> plot_tables_;
  std::map<std::string, std::shared_ptr<const Engine::Skeleton>, std::less<>> skeletons_;
  std::unique_ptr<Engine::PartLibrary> theme_;
  std::map<std::string, std::optional<Engine::NameTree>, std::less<>> screens_;
};

}  // namespace cfg::pack
