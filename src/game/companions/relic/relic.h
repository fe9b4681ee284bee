// A partner's relic, which is woken and then raised level by level through its stages. Every level adds to each life;
// a completed stage adds more while she is the female lead.
#pragma once

#include "game/companions/partner/partner_model.h"

namespace Game {

using cfg::Partners::RelicLevelData;
using cfg::Partners::RelicStageData;

class Relic {
 public:
  // A rank beyond the table is taken as the highest that it has.
  Relic(int partnerId, RelicRank rank);

  int PartnerId() const { return partnerId_; }
  // Null for a partner who has no relic. It then counts as at its top.
  const cfg::Partners::PartnerRelicCfg* RelicCfg() const { return row_; }
  std::string Name() const { return row_ ? row_->Name : std::string(); }
  // What the next step is called: 唤醒, 祭练, 突破, or 已满级 at the top.
  std::string StepName() const;
  std::span<const RelicStageData> Stages() const;
  int CurStage() const { return rank_.stage; }
  int CurLevel() const { return rank_.level; }
  int CurStageMaxLeve() const { return LevelsIn(rank_.stage); }
  bool IsAwake() const { return rank_.stage > 0; }

  // Each is null where there is no such stage or level.
  const RelicStageData* GetCurStageRelicData() const { return StageRow(rank_.stage); }
  const RelicStageData* GetNextStageRelicData() const { return StageRow(rank_.stage + 1); }
  const RelicLevelData* GetCurLevelData() const { return LevelRow(rank_); }
  const RelicLevelData* GetNextLevelData() const { return LevelRow(NextRank()); }

  // Also before it is woken.
  bool IsMaxCurStageLevel() const { return rank_.level == CurStageMaxLeve(); }
  bool IsMaxStageAndLevel() const { return !GetNextLevelData(); }
  // Whether her favour allows the next step.
  bool IsNextStageUnLock() const;
  // Whether there is a next step, and its materials are in the bag.
  bool HasMaterials() const;
  bool HasCompleted(const RelicStageData& stage) const {
    return rank_ >= RelicRank{stage.Stage, LevelsIn(stage.Stage)};
  }

  // Moves to the next level, and answers the new rank.
  RelicRank Step() { return rank_ = NextRank(); }

  // Adds what the levels it has reached give.
  void SumLevelBonuses(AttrMap& sums) const;
  void DoEffect() const;
  void DoExclusiveEffect() const;

 private:
  RelicRank NextRank() const;
  const RelicStageData* StageRow(int stage) const { return row_ ? row_->RelicStageData_Index(stage) : nullptr; }
  const RelicLevelData* LevelRow(RelicRank rank) const;
  int LevelsIn(int stage) const;

  int partnerId_;
  const cfg::Partners::PartnerRelicCfg* row_;
  RelicRank rank_;
};

}  // namespace Game
