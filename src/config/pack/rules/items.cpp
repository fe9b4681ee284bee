/*
 * Checks the item table and the tables that add details to it. CheckItems begins with the flagged
 * items and the general fields, then matches each detail table to its items, and ends with rules
 * on groups: random packs, pills, elixirs and fetters. A detail row shares its ID with its item,
 * which is how the two sides are joined.
 */
#include <ranges>

#include "config/pack/rules/rules.h"

namespace cfg::pack {
namespace {

// The BagType for the bag of a life, which CheckDetails demands of the items behind each table
// with a life_kind.
constexpr int kLifeBag = 2;
constexpr int kBagTabs = 4;
constexpr int kPillKind = 5;  // taken at once, so never shown in a bag

void CheckFlags(Validator& v) {
  const auto& items = v.tables.Item;
  for (const char* flag :
       {"LingYu", "JiFen", "money", "power", "soul", "Lucky", "treeGFExp", "treeZFExp", "treeFLExp", "treeDYExp"}) {
    v.Require(items.FindBy(&item::ItemCfg::Flag, flag), items, "", "needs an item with the Flag {}", flag);
  }
  // The game reaches these both by id and by flag.
  for (const auto& [id, flag] : {std::pair{10001, "soul"}, {10008, "LingYu"}, {10010, "power"}}) {
    if (const auto* row = v.Needs(items, id)) v.Require(row->Flag == flag, *row, "Flag", "must be {}", flag);
  }
  constexpr int kVoucher = 10009;
  v.Needs(items, kVoucher);
  for (const auto& row : items) {
    if (row.Flag.empty()) continue;
    // The lookup by Flag must lead back to this very row. When two items share a Flag it can find
    // just one of them, so the other fails here. Rows without a Flag are skipped above, as many
    // may have none.
    v.Require(items.FindBy(&item::ItemCfg::Flag, row.Flag) == &row, row, "Flag", "belongs to an earlier item");
    v.Require(row.BagType == 0, row, "BagType", "must be 0 for a flagged item, or it vanishes when spent");
  }
}

void CheckItem(Validator& v, const item::ItemCfg& row) {
  v.Require(!row.Name.empty(), row, "Name", "is empty");
  v.Sprite(row, "Icon", row.AltasName, row.Icon);
  // The jump target is looked up by the item's own ID, so an item that jumps needs a row of the
  // same ID in the matching table.
  if (row.JumpType == item::JumpType::JumpToZhenYuan) v.Names(row, "JumpType", row.ID, v.tables.Elixir);
  if (row.JumpType == item::JumpType::JumpToFriend) v.Names(row, "JumpType", row.ID, v.tables.Gift);
  if (row.BagType != 0 && row.Type != kPillKind) {
    v.Require(row.TabType >= 1 && row.TabType <= kBagTabs, row, "TabType", "must be from 1 to {}, or no tab shows it",
              kBagTabs);
  }
  for (const auto& [field, gain] : {std::pair{"ExChange", row.ExChange}, {"ExChange2", row.ExChange2}}) {
    const auto* target = v.tables.Item.GetOrDefault(gain.Id);
    // An exchange whose Id matches no item is passed over, so a row without an exchange needs no
    // Num.
    if (target)
      v.Require(gain.Num > 0 && target->MaxNum == 0, row, field, "must give something, and nothing with a MaxNum");
  }
  if (row.ChildSign == "Power") v.Names(row, "ChildSign", row.ID, v.tables.ItemPower);
}

// `life_kind` is the Type that the item has in the bag of a life, or 0 for an item of the home bag.
template <typename Row>
void CheckDetails(Validator& v, const Table<Row, int>& table, int life_kind = 0) {
  for (const Row& row : table) {
    v.Require(row.ID == row.ItemID, row, "ItemID", "must equal ID");
    const auto* item = v.Names(row, "ItemID", row.ItemID, v.tables.Item);
    // Rows of the home bag stop here, as does a row whose item was not found. For life_kind 2 the
    // item needs Type 2, BagType 2, TabType 2 and MaxNum 0; for a pill, just the first two.
    if (!item || life_kind == 0) continue;
    v.Require(item->Type == life_kind, *item, "Type", "must be {} for a row of {}", life_kind, v.NameOf(table));
    v.Require(item->BagType == kLifeBag, *item, "BagType", "must be {} for a row of {}", kLifeBag, v.NameOf(table));
    if (life_kind == kPillKind) continue;
    v.Require(item->TabType == life_kind, *item, "TabType", "must equal Type");
    v.Require(item->MaxNum == 0, *item, "MaxNum", "must be 0, or copies that go into the bag are lost");
  }
}

void CheckPills(Validator& v) {
  constexpr int kShopSlots = 4;
  for (const auto quality : {TypeQuality::B, TypeQuality::A, TypeQuality::S, TypeQuality::SS}) {
    const auto count = std::ranges::count_if(
        v.tables.Consumable, [&](const auto& pill) { return pill.ItemID_Ref && pill.ItemID_Ref->Quality == quality; });
    v.Require(count >= kShopSlots, v.tables.Consumable, "", "needs {} pills of every quality", kShopSlots);
  }
}

// Leftover experience is paid out in the first four elixirs at these values.
void CheckElixirs(Validator& v) {
  constexpr std::array kValues = {1500, 3000, 6000, 12000};
  const auto first = v.tables.Elixir.DataList | std::views::take(kValues.size());
  // The comparison is by position and includes the length: fewer than four rows fail, and so do
  // the right values in another order. Rows after the fourth are not looked at.
  v.Require(std::ranges::equal(first, kValues, {}, &item::ItemElixirCfg::AddSpirit), v.tables.Elixir, "",
            "must begin with elixirs worth {}", fmt::join(kValues, ", "));
}

// A fetter lists its members, and each member lists its fetters.
void CheckFetters(Validator& v) {
  // Holds pairs of fetter ID and member ID, filled by the three claiming loops before the fetters
  // are read. If item 11 names fetter 3, the pair (3, 11) is stored, and fetter 3 may list 11.
  // Were it also to list 12, with no claim from 12, that would be reported. The loop over ItemFuLu
  // only checks that its fetters exist and claims nothing.
  std::set<std::pair<int, int>> claimed;
  const auto claim = [&](const auto& row, std::string_view field, const std::vector<int>& fetters) {
    for (const int id : fetters) {
      const auto* fetter = v.Names(row, field, id, v.tables.Fetters);
      if (fetter) v.Require(Contains(fetter->Fetters, row.ID), row, field, "fetter {} does not list this item", id);
      claimed.emplace(id, row.ID);
    }
  };
  for (const auto& row : v.tables.SoulBase) claim(row, "FettersID", row.FettersID);
  for (const auto& row : v.tables.Treasure) claim(row, "FetterIdList", row.FetterIdList);
  for (const auto& row : v.tables.ZhenFa) claim(row, "FetterIdList", row.FetterIdList);
  for (const auto& row : v.tables.ItemFuLu) v.Names(row, "FetterIdList", row.FetterIdList, v.tables.Fetters);
  for (const auto& fetter : v.tables.Fetters) {
    for (const int member : fetter.Fetters) {
      v.Require(claimed.contains({fetter.ID, member}), fetter, "Fetters",
                "{} is no soul, technique or formation that names this fetter", member);
    }
  }
}

}  // namespace

void CheckItems(Validator& v) {
  CheckFlags(v);
  for (const auto& row : v.tables.Item) CheckItem(v, row);
  CheckDetails(v, v.tables.SoulBase, 1);
  CheckDetails(v, v.tables.Treasure, 2);
  CheckDetails(v, v.tables.ZhenFa, 3);
  CheckDetails(v, v.tables.ItemFuLu, 4);
  CheckDetails(v, v.tables.Consumable, 5);
  CheckDetails(v, v.tables.Gift);
  CheckDetails(v, v.tables.Elixir);
  CheckDetails(v, v.tables.ItemPower);
  CheckRandomPacks(v);
  CheckPills(v);
  CheckElixirs(v);
  CheckFetters(v);
}

}  // namespace cfg::pack
