#include "game/state/user/user_model.h"

#include "config/config_manager.h"
#include "engine/core/frame_loop.h"
#include "framework/events/event_bus.h"
#include "framework/utils/time_util.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

int MaxPower() {
  return ConfigManager::Constants().UserMaxPowerNum;
}

double RecoveryStep() {
  return std::max(1, ConfigManager::Constants().RecoverPowerTime);
}

}  // namespace

// The start of the newbie period and of the over-charge offer lie in the past; only a save written before the game kept
// its time can hold one that lies ahead.
void UserModel::AfterLoadData() {
  for (double* stamp : {&NextPowerRefreshTime, &PowerRecoveredUntil, &NextDayUnixTime, &NewbieTaskUnixTime,
                        &NewbieTaskEndUnixTime, &OverChargeActivateUnixTime}) {
    TimeUtil::ForgetUndated(*stamp);
  }
  const double now = TimeUtil::CurrentUnixTime();
  if (NewbieTaskUnixTime == 0) NewbieTaskUnixTime = now;
  TimeUtil::BringBack(NewbieTaskUnixTime, now);
  TimeUtil::BringBack(OverChargeActivateUnixTime, now);
  BeginNewDay();
}

void UserModel::InitPower() {
  ItemHelper::RegisterOnValueChanged(ItemFlag::Power, {this, &UserModel::OnPowerChanged});
  if (!std::exchange(HasFirstPower, true)) ChangePower(MaxPower());
  OnPowerChanged();
  RecoverPower();
  FrameLoop::AddHook(Phase::FrameStart, {this, &UserModel::RecoverPower});
  FrameLoop::AddHook(Phase::FrameStart, {this, &UserModel::BeginNewDay});
}

int UserModel::Power() const {
  return ItemHelper::GetCountByFlag(ItemFlag::Power);
}

void UserModel::ChangePower(int amount) {
  ItemHelper::AddItemByFlag(ItemFlag::Power, amount);
}

// Steps of recovery are given once each: the time of the next one is never moved back, so a clock set back, or run
// ahead and put right, earns nothing twice. Steps beyond the one that fills the bar give nothing and are not counted as
// given.
void UserModel::RecoverPower() {
  if (NextPowerRefreshTime == kPowerIsFull) return;
  const double overdue = TimeUtil::CurrentUnixTime() - NextPowerRefreshTime;
  if (overdue < 0) return;
  const int missing = std::max(0, MaxPower() - Power());
  const int perStep = ConfigManager::Constants().RecoverPowerNum;
  const double stepsToFill = std::max(1.0, std::ceil(static_cast<double>(missing) / std::max(1, perStep)));
  const double steps = std::min(1 + std::floor(overdue / RecoveryStep()), stepsToFill);
  NextPowerRefreshTime += steps * RecoveryStep();
  PowerRecoveredUntil = NextPowerRefreshTime - RecoveryStep();
  ChangePower(std::min(Saturate(steps * perStep), missing));
}

double UserModel::SecondsToNextPower() const {
  return NextPowerRefreshTime == kPowerIsFull ? 0 : std::max(0.0, NextPowerRefreshTime - TimeUtil::CurrentUnixTime());
}

bool UserModel::IsUnLockDay(int day) const {
  return TimeUtil::GetCrossDaysSpan(NewbieTaskUnixTime, TimeUtil::CurrentUnixTime()) >= day;
}

// A bar that was filled while the clock ran ahead was recovered up to a time that lies ahead: recovery begins again
// from there, not from now.
void UserModel::OnPowerChanged() {
  if (Power() >= MaxPower()) {
    NextPowerRefreshTime = kPowerIsFull;
  } else if (NextPowerRefreshTime <= 0) {
    NextPowerRefreshTime = std::max(std::floor(TimeUtil::CurrentUnixTime()), PowerRecoveredUntil) + RecoveryStep();
  }
  SaveData();
  SendEvent(RefreshPowerEvent{});
}

void UserModel::BeginNewDay() {
  const TimeUtil::DayTurn turn = TimeUtil::TurnDayAtMidnight(NextDayUnixTime, LastNewDay, TimeUtil::CurrentUnixTime());
  if (turn == TimeUtil::DayTurn::Same) return;
  if (turn == TimeUtil::DayTurn::Later) {
    CurLinYuBuyPowerCount = 0;
    CurWatchAdPowerCount = 0;
    CurQuickRepetitionNum = 0;
  }
  SaveData();
}

}  // namespace Game
