/*
 * Draws the goods for a finished life: it finds one reward row, rolls a count for each of its
 * ranges, then a quality and an item for each unit. The rolls come from one generator in that
 * order, so an added or moved roll changes those after it. A life without a matching row draws
 * nothing.
 */
#include "game/state/life/finish_reward.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/state/bag/item.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using cfg::item::ItemCfg;

constexpr int kRelicPieceType = 8;

const cfg::FinishRewardDefine* FindRow(int age, const GoodsSource& source) {
  const bool isBig = source.plotType == PLOTTYPE::PlotType3;
  if (!isBig && source.plotType != PLOTTYPE::PlotType1) return nullptr;
  const cfg::Tables& tables = ConfigManager::Tables();
  const cfg::FinishRewardDefine* reached = nullptr;
  for (const cfg::FinishRewardDefine& row : isBig ? tables.BigFinishReward : tables.FinishReward) {
    if (row.Diffculty != source.difficulty || (isBig && row.PlotBigId != source.bigPlotId)) continue;
    // Relies on matching rows that rise by MinYear: with 20, 40 and 60, an age of 45 ends at the
    // 40 row, and an age of 10 finds none.
    if (row.MinYear > age) break;
    reached = &row;
  }
  return reached;
}

std::map<cfg::TypeQuality, std::vector<int>> CandidatesByQuality(int type, int relicPieceId) {
  const bool isNarrowed = type == kRelicPieceType && relicPieceId != 0;
  std::map<cfg::TypeQuality, std::vector<int>> candidates;
  for (const ItemCfg& item : ConfigManager::Tables().Item) {
    if (item.Type != type || item.BagType != OutsideBag || (isNarrowed && item.ID != relicPieceId)) continue;
    candidates[item.Quality].push_back(item.ID);
  }
  return candidates;
}

}  // namespace

std::vector<int> DrawFinishReward(int age, const GoodsSource& source) {
  const cfg::FinishRewardDefine* row = FindRow(age, source);
  if (!row) return {};
  const auto weights = StaticHelper::ChangeRewardWeight(row->RewardWeights, cfg::TypeQuality::SS, source.ssBonus);
  RandomGenerator luck = RuleStreams::Next(Outcome::kSettlementGoods);
  std::vector<int> drawn;
  for (const cfg::RewardRange& range : row->NumRange) {
    // The + 1 lets Max itself be drawn.
    const int count = luck.Range(range.Min, SaturatingAdd(range.Max, 1));
    const auto candidates = CandidatesByQuality(range.Type, source.relicPieceId);
    for (int i = 0; i < count && !candidates.empty(); ++i) {
      const auto ofQuality = candidates.find(StaticHelper::RandomTypeQuality(weights, luck));
      // A quality without candidates is not rolled again, so fewer than `count` units can come
      // out.
      if (ofQuality != candidates.end()) drawn.push_back(luck.Pick(ofQuality->second));
    }
  }
  return drawn;
}

}  // namespace Game
