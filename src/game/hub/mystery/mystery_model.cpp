/*
 * Repairs the saved state after loading, moves the floor on after a first clear, and restarts the
 * idle period and the day's quick claims. FinalRewardWeights is not among the saved fields and
 * depends on CurDifficult, so RefreshWeight has to rebuild it at the start and after each rise.
 * Changes to the idle period or to a card also send the events that open views redraw on.
 */
#include "game/hub/mystery/mystery_model.h"

#include <algorithm>

#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/mall/mall_system.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

int TopFloor() {
  return ConfigManager::Constants().MysteryDiffcultMax;
}

}  // namespace

void MysteryModel::AfterLoadData() {
  uid = StaticHelper::uid();
  // Adds only the cards that the save lacks, as inactive; those already there keep their status.
  for (const auto& card : ConfigManager::Tables().MysteryCardMall) MysteryCardActivationStatusDict.try_emplace(card.ID);
  TimeUtil::ForgetUndated(OnHookUnixTime);
  if (OnHookUnixTime == 0) SetOnHookTimeRefresh();
  SetPromptlyNum();

  // Floors may have been added to the tables since the last one was cleared.
  if (HasPassed(CurDifficult)) CurDifficult = SaturatingAdd(PassDifficultList.back(), 1);
  // A new save holds floor 0 and starts on 1. With 100 floors all cleared, the line above gives
  // 101 and this brings it back to 100, which HasPassed confirms, so IsPassMaxDiffCult is true.
  CurDifficult = std::max(1, std::min(CurDifficult, TopFloor()));
  SaveData();
}

bool MysteryModel::HasPassed(int floor) const {
  return std::ranges::count(PassDifficultList, floor) > 0;
}

void MysteryModel::UpDifficult() {
  // Reported before the floor rises, because the floor just cleared is the one that counts.
  SetTaskProgress(TaskConst::PassMystery, CurDifficult);
  if (CurDifficult < TopFloor()) {
    ++CurDifficult;
    RefreshWeight();
  }
  SaveData();
}

void MysteryModel::ReportClearedFloor() const {
  // On floor 5, not cleared yet, the highest cleared is 4; once the top floor is cleared, it is
  // that floor itself.
  SetTaskProgress(TaskConst::PassMystery, IsPassMaxDiffCult() ? CurDifficult : CurDifficult - 1);
}

void MysteryModel::RefreshWeight() {
  FinalRewardWeights =
      StaticHelper::ChangeRewardWeight(ConfigManager::Tables().MysteryDifficulty.Get(CurDifficult).Weight,
                                       cfg::TypeQuality::SS, GetSystem<MallSystem>().GetAddRewardWeights());
}

void MysteryModel::SetOnHookTimeRefresh() {
  OnHookUnixTime = TimeUtil::CurrentUnixTime();
  AlreadyGetRewardMinute = 0;
  CurRewardDict.clear();
  SendEvent(RefreshMysteryEvent{});
  SaveData();
}

void MysteryModel::SetPromptlyNum() {
  const TimeUtil::DayTurn turn = TimeUtil::TurnDay(QuickUnixTime, QuickDay, TimeUtil::CurrentUnixTime());
  if (turn == TimeUtil::DayTurn::Same) return;
  // A turn that is neither Same nor Later keeps Count, but is still saved.
  if (turn == TimeUtil::DayTurn::Later) Count = 0;
  SaveData();
}

void MysteryModel::SetCardStatus(const std::string& id, bool status) {
  bool* isActive = MysteryCardActivationStatusDict.TryGet(id);
  if (!isActive) return;
  *isActive = status;
  SendEvent(RefreshMysteryCardEvent{});
  SendEvent(RefreshMysteryEvent{});
  SaveData();
}

int MysteryModel::GetAlreadyActivationNum() const {
  return static_cast<int>(std::ranges::count(MysteryCardActivationStatusDict | std::views::values, true));
}

}  // namespace Game
