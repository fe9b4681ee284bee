// The account's rules: buying stamina, and the over-charge offer that opens once enough has been recharged.
#pragma once

#include "engine/core/task.h"
#include "game/state/user/user_model.h"

namespace Game {

// One gift of the over-charge offer.
struct GiftItemData {
  int Id = 0;
  bool IsReceive = false;
};

struct OverChargeRefreshEvent {
  bool IsPoint = false;  // whether a gift waits
};

class UserSystem : public AbstractSystem {
 public:
  // How often something may still be done today.
  struct Allowance {
    int left = 0;
    int total = 0;
  };

  // Whether stamina is below the cap of recovery.
  bool IsCanUsePowerItem() const;
  Allowance PowerPurchases() const;
  Allowance PowerAds() const;
  // Both tell the player how it went. The stamina may pass the cap of recovery.
  void BuyPower();
  void WatchAdForPower();

  // The quick repetitions allowed in a day.
  int GetCurQuickRepetitionMaxNum() const;

  // A paid order is about to be delivered.
  void OnSendReward();
  // The recharge total in yuan. With `isCheck` it also opens the offer and refreshes its red dot.
  Task<int> GetOverChargeValue(bool isCheck);
  void CheckOverChargeMoneyStandard();
  void CheckRedPointOverCharge() const;
  bool HasOverChargeGiftToClaim() const;
  // Whether the offer's entry is still shown.
  bool IsShow() const;
  int GetOverChargeDay() const;
  std::vector<GiftItemData> GetOverChargeGiftItemDatas() const;

  // While true, the total is asked of the backend rather than remembered.
  bool IsNeedUseCloudInquire = true;
  // Answered by the mall: whether the weekly pass, which allows more stamina each day, is active.
  Delegate<bool()> hasWeeklyPass;
  // Answered by the mall: the quick repetitions that its cards and passes add.
  Delegate<int()> extraQuickRepetitions;

 private:
  void OnInit() override;
  Allowance PowerAllowance(int used, int everyDay, int extraWithPass) const;
  Task<> GrantPower(int amount, int& timesToday);
  bool IsClaimed(int giftId) const;
  // From 1 on the day it opened; 0 before.
  int DayOfOffer() const;

  UserModel* model_ = nullptr;
  int rechargeTotal_ = 0;
};

}  // namespace Game
