// The rules of the mystery mode. Every idle minute, up to a cap, rolls rewards into a pool that the player claims.
#pragma once

#include <vector>

#include "config/core/story_mode.h"
#include "framework/architecture/architecture.h"
#include "game/hub/mystery/mystery_model.h"
#include "ui/dialogs/item_gains_data.h"

namespace cfg::Mall {
struct MysteryCardMallCfg;
}

namespace Game {

class MysterySystem : public AbstractSystem {
 public:
  struct OnHookTime {
    int seconds = 0;  // that earn, so no more than the cap
    bool isOverCap = false;

    int Minutes() const { return seconds / 60; }
  };

  // --- Floors. Each must have a row.
  static const cfg::Plot::MysteryDifficultyCfg& GetCfgByDifficult(int difficult);
  static const std::vector<cfg::item::Simple>& GetPassRewardListByDifficult(int difficult);
  const cfg::Plot::MysteryDifficultyCfg& CurrentFloor() const { return GetCfgByDifficult(model_->CurDifficult); }
  bool IsFloorOpen() const;
  // Leaves for the start of a life on the current floor, or says which level it needs.
  void Enter() const;
  void CheckTask() const { model_->ReportClearedFloor(); }

  // --- Cards. The additions are per cent, and the extra time is minutes.
  static bool AreCardsSold();
  static void BuyMysterCard(const cfg::Mall::MysteryCardMallCfg& card);
  bool IsActivationCard() const { return model_->GetAlreadyActivationNum() > 0; }
  int GetExtraLinYuAddition() const;
  int GetExtraZhenYuanAddition() const;
  int GetExtraPropAddition() const;
  int GetExtraTime() const;

  // --- Idle income
  int ExpPerMinute() const;
  int CapSeconds() const;
  // A period that begins in the future, because the clock was set back, begins now instead.
  OnHookTime GetOnHookTime();
  // Brings the pool up to the present.
  OnHookTime RollIdleMinutes();
  void RandomByOneMinute(int count);
  // The pool: experience and LinYu first, then the best quality.
  std::vector<ItemGainsData> GetItemGainsDatas() const;

  // Each hands over the pool and starts a new period. `onConfirm` runs when the player dismisses the gains.
  // False, and nothing happens, before the first minute is over.
  bool Claim(Action<> onConfirm = {});
  // Adds the minutes of a quick claim, if one is left.
  void QuickClaim(Action<> onConfirm = {});
  int QuickClaimsLeft();

 private:
  void OnInit() override;
  int SumOfActiveCards(int cfg::Mall::MysteryCardMallCfg::* benefit) const;
  void AddItems(int itemId, int num);
  void PayPool(Action<> onConfirm);

  MysteryModel* model_ = nullptr;
};

}  // namespace Game
