// The account's own record: stamina, the day's allowances, and where it stands in the newbie and over-charge events.
#pragma once

#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

// Times are unix seconds.
struct UserSaveData {
  static constexpr std::string_view kStorageKey = "UserSaveData";
  static constexpr double kPowerIsFull = -1;

  bool HasFirstPower = false;
  double NextPowerRefreshTime = kPowerIsFull;
  // The time of the last step of recovery that was given. A full bar keeps it, so that what a clock run ahead gave is
  // not given again once it has been put right.
  double PowerRecoveredUntil = 0;

  double NextDayUnixTime = 0;  // when the three counts below start again
  std::int64_t LastNewDay =
      0;  // the account's local date of their last start, in days since 1970; 0 before it was kept
  int CurLinYuBuyPowerCount = 0;
  int CurWatchAdPowerCount = 0;
  int CurQuickRepetitionNum = 0;

  bool NewbieTaskPrivilege = false;
  double NewbieTaskUnixTime = 0;
  double NewbieTaskEndUnixTime = 0;  // 0 until every task is done

  double OverChargeActivateUnixTime = 0;  // 0 until the price is reached
  std::vector<int> ReceiveRewardList;
  bool IsChargeMoneyValid = false;

  bool AutoSkipAd = false;  // vouchers are spent without asking

  MORVATH_FIELDS(HasFirstPower, NextPowerRefreshTime, NextDayUnixTime, CurLinYuBuyPowerCount, CurWatchAdPowerCount,
                 CurQuickRepetitionNum, NewbieTaskPrivilege, NewbieTaskUnixTime, NewbieTaskEndUnixTime,
                 OverChargeActivateUnixTime, ReceiveRewardList, IsChargeMoneyValid, AutoSkipAd, PowerRecoveredUntil,
                 LastNewDay)
};

// The stamina, or the time of its next recovery, changed.
struct RefreshPowerEvent {};

class UserModel : public SavedModel<UserSaveData> {
 public:
  // Fills a new account's stamina and credits what was recovered while the game was closed. From here on stamina
  // recovers by itself, whatever screen is open: a screen only shows the countdown.
  void InitPower();
  int Power() const;
  // Takes when negative. The sum may pass the cap of recovery.
  void ChangePower(int amount);
  // Credits every step that has elapsed, up to the cap, and keeps the remainder.
  void RecoverPower();
  // 0 when stamina is full.
  double SecondsToNextPower() const;

  // Whether that day of the newbie event, from 1, has begun.
  bool IsUnLockDay(int day) const;

 private:
  void AfterLoadData() override;
  void OnPowerChanged();
  void BeginNewDay();
};

}  // namespace Game
