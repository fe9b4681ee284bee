// A random pack is an item row, which names and shows it, and a row of ItemRandom with the same id, which says what
// it gives. It is opened where it is received, so it must be named only where the game opens it.
#include <unordered_map>
#include <unordered_set>

#include "config/links.h"
#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

constexpr int kPackKind = 10;
constexpr int kLifeBag = 2;

// Where a random pack may stand: among the rewards that reach the player through the gains dialog or a purchase's
// delivery, both of which open packs. Everywhere else an item id is given as it is (the points and jade shelves, the
// lucky pool, the floors' first clears, the plots' effects, a pack's contents) or names what an item is.
bool OpensPacks(const TableName& table, std::string_view field) {
  static const std::unordered_set<std::string_view> kTables = {"TaskData", "OverCharge", "UpgradeRewardContent"};
  if (table.property == "DovOrozOvoDifficulty") return field == "Reward";
  if (table.space == "cfg::Mall") return table.property != "CollectMall" && table.property != "LingYuMall";
  if (table.space == "cfg::AdBox") return table.property != "AdBoxSetting" && field == "ItemID";
  return kTables.contains(table.property);
}

// The effects of a plot that give one of the items their Para names.
bool GivesItem(const Plot::PlotEffectDefine& effect) {
  using enum PlotEffectType;
  return effect.Type == ADDITEM || effect.Type == ADDGFITEM || effect.Type == ADDZFITEM || effect.Type == ADDFLITEM;
}

void CheckPack(Validator& v, const item::ItemRandomCfg& pack) {
  if (const auto* item = v.Names(pack, "Id", pack.Id, v.tables.Item)) {
    v.Require(item->Type == kPackKind, *item, "Type", "must be {}, the kind of a random pack", kPackKind);
  }
  v.Require(!pack.ContentList.empty(), pack, "ContentList", "is empty");
  for (const int id : pack.ContentList) {
    const auto* item = v.Names(pack, "ContentList", id, v.tables.Item);
    if (item) {
      v.Require(item->BagType != kLifeBag, pack, "ContentList", "{} belongs in the bag of a life, which empties", id);
    }
  }

  v.Require(!pack.WeightDict.empty(), pack, "WeightDict", "is empty");
  const bool positive = std::ranges::any_of(pack.WeightDict, [](const RewardWeight& w) { return w.Value > 0; });
  v.Require(pack.WeightDict.empty() || positive, pack, "WeightDict",
            "needs a positive weight, or every draw gives its first quality");
  RequireDrawable(v, pack, "WeightDict", pack.WeightDict, pack.ContentList);
}

}  // namespace

void CheckRandomPacks(Validator& v) {
  for (const auto& pack : v.tables.ItemRandom) CheckPack(v, pack);
  for (const auto& item : v.tables.Item) {
    if (item.Type != kPackKind) continue;
    v.Names(item, "Type", item.ID, v.tables.ItemRandom);
    v.Require(item.BagType == 0, item, "BagType", "must be 0: a pack is opened when it is received");
  }

  // Every field that gives or names an item by its id: the links to Item, and the items of the plots' effects.
  std::unordered_map<std::string_view, TableName> names;
  ForEachTable(v.tables, [&](const TableName& name, const auto&) { names.emplace(name.property, name); });
  const auto refuse = [&](Subject row, const TableName& table, std::string_view field, int id) {
    v.Require(!v.tables.ItemRandom.Contains(id) || OpensPacks(table, field), row, field,
              "{} is a random pack, which is opened only among the rewards of tasks, gifts, boxes and purchases", id);
  };
  ForEachLink(v.tables, [&](const Link& link) {
    const int* const* id = std::get_if<const int*>(&link.id);
    if (id && link.target == "Item") refuse(Subject::At{link.row}, names.at(link.table), link.field, **id);
  });
  for (const auto& effect : v.tables.PlotEffect) {
    if (!GivesItem(effect)) continue;
    for (const int id : effect.Para) refuse(effect, names.at("PlotEffect"), "Para", id);
  }
}

}  // namespace cfg::pack
