// Whatever the account spends must be gained in play, or the screens that spend it are dead ends.
#include <unordered_set>

#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

using Gains = std::unordered_set<int>;

// The fields that hold prices rather than rewards, and the sidebar's reward, which only a phone platform gives.
bool GivesNothing(std::string_view field) {
  static const std::unordered_set<std::string_view> kFields = {
      "UpgradeCost", "Expend",   "ConsumeGoods", "OneCost",      "OneCost2",
      "TenCost",     "TenCost2", "HundredCost",  "HundredCost2", "SidebarRewardList"};
  return kFields.contains(field);
}

// What is bought with money is no source in play: a player must be able to do without it.
bool IsPaid(const TableName& table) {
  return table.space == "cfg::Mall" && table.property != "CollectMall" && table.property != "LingYuMall";
}

template <typename Rows>
void AddBoxRewards(const Rows& rows, Gains& gains) {
  for (const auto& row : rows) {
    if (row.Weight > 0 && row.RewardNum > 0) gains.insert(row.ItemID);
  }
}

// A settlement draws items of a kind, of the qualities that its weights can pick.
template <typename Rows>
void AddSettlementDraws(const Tables& tables, const Rows& rows, Gains& gains) {
  for (const auto& row : rows) {
    for (const RewardRange& range : row.NumRange) {
      if (range.Max < 1) continue;
      for (const auto& item : tables.Item) {
        const auto weighs = [&](const RewardWeight& weight) { return weight.Type == item.Quality && weight.Value > 0; };
        if (item.Type == range.Type && item.BagType == 1 && std::ranges::any_of(row.RewardWeights, weighs))
          gains.insert(item.ID);
      }
    }
  }
}

Gains GainsOf(const Tables& tables) {
  Gains gains;
  ForEachTable(tables, [&](const TableName& name, const auto& table) {
    if (IsPaid(name)) return;
    for (const auto& row : table) {
      ForEachGoods("", row, [&](std::string_view field, const item::Simple& goods) {
        if (goods.Id != 0 && goods.Num > 0 && !GivesNothing(field)) gains.insert(goods.Id);
      });
    }
  });
  for (const auto& pack : tables.ItemRandom) gains.insert(pack.ContentList.begin(), pack.ContentList.end());
  AddBoxRewards(tables.LingYuBoxReward, gains);
  AddBoxRewards(tables.UniversalReward, gains);
  AddBoxRewards(tables.WeaponReward, gains);
  AddBoxRewards(tables.GiftReward, gains);
  AddBoxRewards(tables.DanyaoReward, gains);
  AddBoxRewards(tables.QiXingGongReward, gains);
  AddBoxRewards(tables.PartnerRelicReward, gains);
  AddBoxRewards(tables.Goods, gains);
  AddSettlementDraws(tables, tables.FinishReward, gains);
  AddSettlementDraws(tables, tables.BigFinishReward, gains);
  return gains;
}

void RequireGained(Validator& v, const Gains& gains, Subject row, std::string_view field, int id) {
  // Stamina comes back with time.
  const auto* item = v.tables.Item.GetOrDefault(id);
  if (id == 0 || (item && item->Flag == "power")) return;
  v.Require(gains.contains(id), row, field, "spends item {}, which nothing in the game gives", id);
}

void RequireGained(Validator& v, const Gains& gains, Subject row, std::string_view field,
                   const std::vector<item::Simple>& costs) {
  for (const item::Simple& cost : costs) RequireGained(v, gains, row, field, cost.Id);
}

// A shelf that has goods is paid for in its flagged currency.
void RequireCurrency(Validator& v, const Gains& gains, Subject shelf, bool stocked, std::string_view flag) {
  const auto* currency = v.tables.Item.FindBy(&item::ItemCfg::Flag, std::string(flag));
  if (stocked && currency) RequireGained(v, gains, shelf, "Price", currency->ID);
}

}  // namespace

void CheckEconomy(Validator& v) {
  const Tables& t = v.tables;
  const Gains gains = GainsOf(t);
  for (const auto& level : t.TalentTreeUpgrade) RequireGained(v, gains, level, "UpgradeCost", level.UpgradeCost.Id);
  for (const auto& node : t.Welkin) RequireGained(v, gains, node, "Expend", node.Expend);
  for (const auto& pool : t.Pool) {
    for (const item::Simple* cost :
         {&pool.OneCost, &pool.OneCost2, &pool.TenCost, &pool.TenCost2, &pool.HundredCost, &pool.HundredCost2}) {
      RequireGained(v, gains, pool, "OneCost", cost->Id);
    }
  }
  for (const auto& relic : t.PartnerRelic) {
    for (const auto& stage : relic.RelicStageData) {
      for (const auto& level : stage.RelicLevelData) RequireGained(v, gains, relic, "ConsumeGoods", level.ConsumeGoods);
    }
  }
  RequireCurrency(v, gains, t.CollectMall, !t.CollectMall.DataList.empty(), "JiFen");
  RequireCurrency(v, gains, t.LingYuMall, !t.LingYuMall.DataList.empty(), "LingYu");
}

}  // namespace cfg::pack
