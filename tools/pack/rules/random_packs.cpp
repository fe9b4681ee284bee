// A random pack is an item row, which names and shows it, and a row of ItemRandom with the same id, which says what
// it gives. It is opened where it is received, so it must be named only where the game opens it.
#include <unordered_set>

#include "config/schema.h"
#include "pack/rules/rules.h"

namespace cfg::pack {
namespace {

constexpr int kPackKind = 10;
constexpr int kLifeBag = 2;

// The rewards that reach the player through the gains dialog or a purchase's delivery, both of which open packs. The
// points and jade shelves, the lucky pool, the floors' first clears and the plots credit what they name as it is.
bool OpensPacks(const TableName& table, std::string_view field) {
  static const std::unordered_set<std::string_view> kTables = {"TaskData", "OverCharge", "UpgradeRewardContent"};
  if (table.property == "DovOrozOvoDifficulty") return field == "Reward";
  if (table.space == "cfg::Mall") return table.property != "CollectMall" && table.property != "LingYuMall";
  return kTables.contains(table.property);
}

void CheckPack(Validator& v, const item::ItemRandomCfg& pack) {
  if (const auto* item = v.Names(pack, "Id", pack.Id, v.tables.Item)) {
    v.Require(item->Type == kPackKind, *item, "Type", "must be {}, the kind of a random pack", kPackKind);
  }
  v.Require(!pack.ContentList.empty(), pack, "ContentList", "is empty");
  for (const int id : pack.ContentList) {
    const auto* item = v.Names(pack, "ContentList", id, v.tables.Item);
    v.Require(!v.tables.ItemRandom.Contains(id), pack, "ContentList", "{} is a pack, which would be given unopened",
              id);
    if (item) {
      v.Require(item->BagType != kLifeBag, pack, "ContentList", "{} belongs in the bag of a life, which empties", id);
    }
  }

  v.Require(!pack.WeightDict.empty(), pack, "WeightDict", "is empty");
  const bool negative = std::ranges::any_of(pack.WeightDict, [](const RewardWeight& w) { return w.Value < 0; });
  v.Require(!negative, pack, "WeightDict", "has a negative weight");
  const bool positive = std::ranges::any_of(pack.WeightDict, [](const RewardWeight& w) { return w.Value > 0; });
  v.Require(pack.WeightDict.empty() || positive, pack, "WeightDict",
            "needs a positive weight, or every draw gives its first quality");
  RequireDrawable(v, pack, "WeightDict", pack.WeightDict,
                  [&](const item::ItemCfg& item) { return Contains(pack.ContentList, item.ID); });
}

}  // namespace

void CheckRandomPacks(Validator& v) {
  for (const auto& pack : v.tables.ItemRandom) CheckPack(v, pack);
  for (const auto& item : v.tables.Item) {
    if (item.Type != kPackKind) continue;
    v.Names(item, "Type", item.ID, v.tables.ItemRandom);
    v.Require(item.BagType == 0, item, "BagType", "must be 0: a pack is opened when it is received");
  }

  ForEachTable(v.tables, [&](const TableName& name, const auto& table) {
    for (const auto& row : table) {
      ForEachGoods("", row, [&](std::string_view field, const item::Simple& goods) {
        v.Require(!v.tables.ItemRandom.Contains(goods.Id) || OpensPacks(name, field), row, field,
                  "{} is a random pack, which is opened only among the rewards of tasks, gifts and purchases",
                  goods.Id);
      });
    }
  });
  for (const auto& goods : v.tables.Goods) {
    v.Require(!v.tables.ItemRandom.Contains(goods.ItemID), goods, "ItemID",
              "{} is a random pack, which the lucky draw would give unopened", goods.ItemID);
  }
}

}  // namespace cfg::pack
