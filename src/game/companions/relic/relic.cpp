/*
 * Tracks how far one partner's relic has been raised and works out what it gives. The rank moves
 * only through Step, which the constructor also uses to replay a saved rank; bonuses are then
 * summed from the table rows up to that rank.
 */
#include "game/companions/relic/relic.h"

#include "config/config_manager.h"
#include "game/items/souls/general_soul_model.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

Relic::Relic(int partnerId, RelicRank rank)
    : partnerId_(partnerId),
      row_(ConfigManager::Tables().PartnerRelic.FindBy(&cfg::Partners::PartnerRelicCfg::PartnerID, partnerId)) {
  while (GetNextLevelData() && NextRank() <= rank) Step();
}

std::span<const RelicStageData> Relic::Stages() const {
  return row_ ? row_->RelicStageData : std::span<const RelicStageData>();
}

bool Relic::IsNextStageUnLock() const {
  if (!IsMaxCurStageLevel()) return true;
  const RelicStageData* next = GetNextStageRelicData();
  return next && GetModel<PartnerModel>().GetCurPartnerStageByPartnerID(partnerId_) >= next->ConditionStage;
}

bool Relic::HasMaterials() const {
  const RelicLevelData* next = GetNextLevelData();
  const auto isHeld = [](const cfg::item::Simple& cost) { return ItemHelper::IsEnough(cost.Id, cost.Num); };
  return next && std::ranges::all_of(next->ConsumeGoods, isHeld);
}

void Relic::SumLevelBonuses(AttrMap& sums) const {
  for (const RelicStageData& stage : Stages()) {
    for (const RelicLevelData& level : stage.RelicLevelData) {
      // Ranks compare by stage, then level, so at (2, 1) all of stage 1 counts and one level of
      // stage 2.
      if (RelicRank{stage.Stage, level.Level} <= rank_) SumBonuses(sums, level.AddAttrToRole);
    }
  }
}

void Relic::DoEffect() const {
  AttrMap bonuses;
  SumLevelBonuses(bonuses);
  for (const auto& [type, value] : bonuses) CurrentLife().AllAttrsCtrl.AddValue(type, value, "Relic");
}

void Relic::DoExclusiveEffect() const {
  const std::string tag = "RelicExclusive";
  for (const RelicStageData& stage : Stages()) {
    if (!HasCompleted(stage)) continue;
    CurrentLife().AllAttrsCtrl.AddValueByList(stage.ExclusiveAddToRoleAttr, tag);
    GetModel<GeneralSoulModel>().AttrsCtrl.AddValueByList(stage.ExclusiveAddToFaBaoAttr, tag);
  }
}

std::string Relic::StepName() const {
  // The order matters: a relic at its top or still asleep also counts as at the end of its stage,
  // and would be called 突破.
  if (IsMaxStageAndLevel()) return "已满级";
  if (!IsAwake()) return "唤醒";
  return IsMaxCurStageLevel() ? "突破" : "祭练";
}

RelicRank Relic::NextRank() const {
  return IsMaxCurStageLevel() ? RelicRank{rank_.stage + 1, 1} : RelicRank{rank_.stage, rank_.level + 1};
}

const RelicLevelData* Relic::LevelRow(RelicRank rank) const {
  const RelicStageData* stage = StageRow(rank.stage);
  return stage ? stage->RelicLevelData_Index(rank.level) : nullptr;
}

int Relic::LevelsIn(int stage) const {
  const RelicStageData* row = StageRow(stage);
  // The 0 for a missing row lets a sleeping relic at (0, 0) count as at its stage's end, so
  // NextRank gives (1, 1).
  return row ? static_cast<int>(row->RelicLevelData.size()) : 0;
}

}  // namespace Game
