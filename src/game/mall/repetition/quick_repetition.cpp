/*
 * Works out how many repetitions the day and the stamina allow, draws the rewards of each, and
 * charges for them. The day's count and the stamina are kept in UserModel. RepeatForSkipAdCards
 * spends the cards and then hands over to Repeat.
 */
#include "game/mall/repetition/quick_repetition.h"

#include "config/config_manager.h"
#include "game/mall/mall_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/finish_reward.h"
#include "game/state/user/user_system.h"
#include "ui/dialogs/dialogs.h"

namespace Game::QuickRepetition {

int LeftToday() {
  const int allowed = GetSystem<UserSystem>().GetCurQuickRepetitionMaxNum();
  // The clamp keeps a lowered allowance from giving a negative rest: 5 used of 3 allowed counts as
  // 3 used and leaves 0.
  return allowed - std::clamp(GetModel<UserModel>().CurQuickRepetitionNum, 0, std::max(allowed, 0));
}

int Affordable() {
  const int cost = ConfigManager::Constants().ConsumePowerNum;
  // A cost of 0 would divide by zero, so then only the allowance limits. With 7 stamina, a cost of
  // 3 and 5 left today, the result is 2.
  return cost > 0 ? std::min(LeftToday(), GetModel<UserModel>().Power() / cost) : LeftToday();
}

void Repeat(const ItemDiffData& difficulty, int times) {
  times = std::min(times, Affordable());
  if (times <= 0) return;
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  const GoodsSource source{.plotType = difficulty.PlotType,
                           .difficulty = difficulty.Diff,
                           .bigPlotId = difficulty.BigPlotID,
                           .ssBonus = GetSystem<MallSystem>().GetAddRewardWeights()};
  GainsDialogViewParam gains;
  for (int life = 0; life < times; ++life) {
    for (const int id : DrawFinishReward(constants.PlotYears, source)) ++gains.items[id];
  }

  UserModel& user = GetModel<UserModel>();
  user.CurQuickRepetitionNum += times;
  user.ChangePower(-times * constants.ConsumePowerNum);
  user.SaveData();
  ShowGains(std::move(gains));
}

// The number was chosen earlier: since then a card or pass may have ended, or the stamina gone elsewhere.
bool RepeatForSkipAdCards(const ItemDiffData& difficulty, int times) {
  // Affordability is tested before UseItem, so that Repeat does not cut the number after the cards
  // are spent.
  if (times > Affordable() || !ItemHelper::UseItem(kVoucherItemId, times)) return false;
  Repeat(difficulty, times);
  return true;
}

}  // namespace Game::QuickRepetition
