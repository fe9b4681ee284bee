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

void UserModel::AfterLoadData() {
  if (NewbieTaskUnixTime == 0) NewbieTaskUnixTime = TimeUtil::CurrentUnixTime();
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

// The time of the next step is never moved back, so setting the clock back and then right again earns nothing.
void UserModel::RecoverPower() {
  if (NextPowerRefreshTime == kPowerIsFull) return;
  const double overdue = TimeUtil::CurrentUnixTime() - NextPowerRefreshTime;
  if (overdue < 0) return;
  const double steps = 1 + std::floor(overdue / RecoveryStep());
  NextPowerRefreshTime += steps * RecoveryStep();
  ChangePower(
      std::min(Saturate(steps * ConfigManager::Constants().RecoverPowerNum), std::max(0, MaxPower() - Power())));
}

double UserModel::SecondsToNextPower() const {
  return NextPowerRefreshTime == kPowerIsFull ? 0 : std::max(0.0, NextPowerRefreshTime - TimeUtil::CurrentUnixTime());
}

bool UserModel::IsUnLockDay(int day) const {
  return TimeUtil::GetCrossDaysSpan(NewbieTaskUnixTime, TimeUtil::CurrentUnixTime()) >= day;
}

void UserModel::OnPowerChanged() {
  if (Power() >= MaxPower()) {
    NextPowerRefreshTime = kPowerIsFull;
  } else if (NextPowerRefreshTime <= 0) {
    NextPowerRefreshTime = std::floor(TimeUtil::CurrentUnixTime()) + RecoveryStep();
  }
  SaveData();
  SendEvent(RefreshPowerEvent{});
}

void UserModel::BeginNewDay() {
  const TimeUtil::DayTurn turn = TimeUtil::TurnDayAtMidnight(NextDayUnixTime, TimeUtil::CurrentUnixTime());
  if (turn == TimeUtil::DayTurn::Same) return;
  if (turn == TimeUtil::DayTurn::Later) {
    CurLinYuBuyPowerCount = 0;
    CurWatchAdPowerCount = 0;
    CurQuickRepetitionNum = 0;
  }
  SaveData();
}

}  // namespace Game
