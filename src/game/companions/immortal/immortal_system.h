// Grows the life's immortal: in the year of each stage it offers a talent, and moves on when that is taken.
#pragma once

#include "config/feature/immortal.h"
#include "engine/core/ordered_map.h"
#include "game/companions/immortal/immortal_model.h"
#include "storage/game_storage_system.h"

namespace Game {

using cfg::Immortal::ImmortalCfg;

class ImmortalSystem : public AbstractSystem, public IStorageOperation {
 public:
  void ConfirmImmortalType(int immortalType);
  void ResetImmortalData();

  // Each is null where there is no such stage.
  const ImmortalCfg* GetImmortalCfg(int immortalType, int index) const;
  const ImmortalCfg* NextStage() const { return GetImmortalCfg(model_->immortalType, nextIndex); }
  // The stage that it looks like: the latest reached, and the first until then.
  const ImmortalCfg* ShownStage() const;
  // A line for each stage, with the talent taken at it.
  std::string GetGainsString() const;

  // Opens the offer if this very year is that of the next stage.
  void JudgeUpStage();
  // Of the next stage's talents, any that was not taken yet; or another of quality S. Both fall back on its first.
  int UpStageGetTalentID() const;
  int AdvenceUpStageGetTalentID(int curTalentId) const;
  // The talent on offer at the next stage. It is drawn once and kept with the life until it is taken, so closing the
  // game draws nothing new.
  int StandingOffer();
  // Draws another in place of `curTalentId`, as a refresh does.
  int RefreshOffer(int curTalentId);
  // Takes the offer.
  void AddTalentToUserDataManager(int talentID);

  void CheckData(const GlobalStorageSaveData& save) const override;
  void MakeData(GlobalStorageSaveData& save) override;
  void UseData(const GlobalStorageSaveData& save) override;

  int nextIndex = -1;  // the number of stages reached; -1 without an immortal
  int years = -1;      // the age at which the latest was
  int offered = 0;     // the talent on offer at the next stage; 0 before it is drawn
  OrderedMap<int, std::vector<const ImmortalCfg*>> immortalCfgs;  // by type

 private:
  void OnInit() override;
  std::vector<int> GetCurCanAddTal(bool onlyQualityS) const;
  int Draw(const std::vector<int>& candidates) const;

  ImmortalModel* model_ = nullptr;
};

// What a talent does, in the colour of its quality. Empty for an unknown id.
std::string ColoredTalentEffect(int talentId);

}  // namespace Game
