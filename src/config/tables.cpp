/*
 * Fills the registry from a pack in two passes: Load reads each table from its own entry, then
 * Resolve sets the pointers between rows. Both walk the tables through ForEachTable, so a new line
 * in the table list needs no change here unless its rows bring a link of a new name.
 */
#include "config/tables.h"

#include <stdexcept>

#include "config/encoding/config_pack.h"
#include "config/encoding/decoder.h"

namespace cfg {
namespace {

// Gives one pointer for each id, null for an unknown one, so position i in the result still
// belongs to ids[i].
template <typename Row>
std::vector<const Row*> LinkAll(const std::vector<int>& ids, const Table<Row, int>& target) {
  std::vector<const Row*> rows;
  rows.reserve(ids.size());
  for (const int id : ids) rows.push_back(target.GetOrDefault(id));
  return rows;
}

// A link is known by its name, in whichever row it stands.
template <typename Row>
void Link(Row& row, const Tables& tables) {
  // This case has to come first: the row has an ItemID_Ref too, but its ItemID names a row of
  // TalentTree, not of Item.
  if constexpr (std::is_same_v<Row, TalentTreeUpgradeCfg>) {
    row.ItemID_Ref = tables.TalentTree.GetOrDefault(row.ItemID);
  } else if constexpr (requires { row.ItemID_Ref; }) {
    row.ItemID_Ref = tables.Item.GetOrDefault(row.ItemID);
  }
  if constexpr (requires { row.PieceID_Ref; }) row.PieceID_Ref = tables.Item.GetOrDefault(row.PieceID);
  if constexpr (requires { row.ContentList_Ref; }) row.ContentList_Ref = LinkAll(row.ContentList, tables.Item);
  if constexpr (requires { row.TaskIdList_Ref; }) row.TaskIdList_Ref = LinkAll(row.TaskIdList, tables.TaskData);
  if constexpr (requires { row.ProductId_Ref; }) row.ProductId_Ref = tables.Product.GetOrDefault(row.ProductId);
  if constexpr (requires { row.SpecialDescId_Ref; }) {
    row.SpecialDescId_Ref = tables.SpecialDesc.GetOrDefault(row.SpecialDescId);
  }
}

}  // namespace

Tables::Tables() = default;
Tables::~Tables() = default;

void Tables::Load(const Tavix::ConfigPack& pack) {
  bool known = false;
  // One known entry is enough to pass; a single missing entry is left to the reading below.
  ForEachTable(*this, [&](const TableName& name, auto&) { known = known || pack.Has(name.PackEntry()); });
  if (!known) throw Tavix::NotAPackError("it is no table pack: it holds none of the game's tables");
  ForEachTable(*this, [&](const TableName& name, auto& table) {
    const std::string entry = name.PackEntry();
    Decoder decoder(pack.LoadConfigBuffer(entry));
    try {
      decoder.ReadTable(table);
    } catch (const Tavix::ConfigFormatError& error) {
      throw Tavix::ConfigFormatError(fmt::format("entry \"{}\", {}", entry, error.what()));
    }
  });
  // Linking waits until every table is read, because a row may point into a table that loads after
  // its own, and the pointers lead straight into the DataList vectors.
  Resolve();
}

void Tables::Resolve() {
  ForEachTable(*this, [this](const TableName&, auto& table) {
    for (auto& row : table.DataList) Link(row, *this);
  });
}

const VerticalDefine& Tables::Constants() const {
  if (Vertical.DataList.empty()) throw std::out_of_range("The table of global constants has no row");
  return Vertical.DataList.front();
}

}  // namespace cfg
