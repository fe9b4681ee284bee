/*
 * Tracks the life's period, the periods that can follow it and the bonuses they bring. Changes of
 * period run through SetPeriod, which moves the bonuses, replaces the period, looks up the next
 * ones and then fires the events, so listeners see the finished state. Init has to run before
 * that, since the top level is read from the tables there.
 */
#include "game/liferun/period/promotion_ctrl.h"

#include "config/config_manager.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

void PromotionCtrl::Init() {
  for (const cfg::PeriodDefine& period : ConfigManager::Tables().Period) maxLvl_ = std::max(maxLvl_, period.Lvl);
}

void PromotionCtrl::Reset() {
  // The top level is kept, as it belongs to the tables and not to the life.
  current_ = nullptr;
  next_.clear();
}

const cfg::PeriodDefine* PromotionCtrl::GetPeriodDefine(int id) {
  return ConfigManager::Tables().Period.GetOrDefault(id);
}

std::string PromotionCtrl::GetInitAnimName() {
  const auto& periods = ConfigManager::Tables().Period.DataList;
  return periods.empty() ? "" : periods.front().AnimName;
}

void PromotionCtrl::SetPeriod(int periodID, bool isUpdateAttr) {
  const cfg::PeriodDefine* period = GetPeriodDefine(periodID);
  if (!period) return;
  // Has to come before current_ is replaced, because the old period tells which bonuses to take
  // away.
  if (isUpdateAttr) MoveBonusesTo(*period);
  // The first period of a life is no rise, as there is nothing to compare it with.
  const bool isRise = current_ && period->Lvl > current_->Lvl;
  current_ = period;
  FindNextPeriods();
  periodChangeEvent.Trigger();
  if (isRise) periodUpgradeEvent.Trigger();
}

// The SetAttrs of every period reached stay for life.
void PromotionCtrl::MoveBonusesTo(const cfg::PeriodDefine& period) const {
  const std::string tag = "Period";
  AllAttrsCtrl& life = CurrentLife().AllAttrsCtrl;
  AllAttrsCtrl& souls = GetModel<GeneralSoulModel>().AttrsCtrl;
  if (current_) {
    // SetAttrs is left out here. If the old period gave 10 by SetAttrs and 5 by HideSetAttrs, and
    // the new one gives 20 and 8, the life ends with 10 + 20 + 8 = 38.
    life.ReduceValueByList(current_->HideSetAttrs, tag);
    souls.ReduceValueByList(current_->ToFabaoAttr, tag);
  }
  life.AddValueByList(period.SetAttrs, tag);
  life.AddValueByList(period.HideSetAttrs, tag);
  souls.AddValueByList(period.ToFabaoAttr, tag);
  GetSystem<GeneralSoulSystem>().RefreshBaseAttr();
}

bool PromotionCtrl::IsShowTips() const {
  const PlotManager& story = PlotManager::Instance();
  if (IsMaxLvl() || story.IsInFuBen() || story.IsInEvent()) return false;
  return std::ranges::any_of(next_, [](const cfg::PeriodDefine* period) {
    return !period->BreakReq.empty() && CurrentLife().AllAttrsCtrl.CheckValueByList({period->BreakReq.data(), 1});
  });
}

bool PromotionCtrl::CheckIsCanUpgrade(int periodID) const {
  const cfg::PeriodDefine* period = GetPeriodDefine(periodID);
  return period && current_ && current_->Lvl < period->Lvl &&
         CurrentLife().AllAttrsCtrl.CheckValueByList(period->BreakReq);
}

void PromotionCtrl::FindNextPeriods() {
  if (IsMaxLvl() && !next_.empty()) return;
  // One level above the top has no rows. With a top of 9, a life at 8 looks for 9, and a life
  // restored straight at 9 with an empty list looks for 9 as well.
  const int level = IsMaxLvl() ? maxLvl_ : current_->Lvl + 1;
  next_.clear();
  for (const cfg::PeriodDefine& period : ConfigManager::Tables().Period) {
    if (period.Lvl == level && period.Type == current_->Type) next_.push_back(&period);
  }
}

}  // namespace Game
