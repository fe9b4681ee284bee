/*
 * Shows the player's stamina, the countdown to its next recovery and what is left of today's
 * purchases and advertisements. Prices and amounts are written once per show, while everything
 * that can change goes through Refresh. The buttons only call the user system; their effect comes
 * back through the refresh event or the timer.
 */
#include "game/state/user/acquire_power_view.h"

#include "config/config_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_system.h"

namespace Game {
namespace {

// Four looks a second keep the countdown, which is shown in whole seconds, from visibly skipping
// one.
constexpr double kRefreshSeconds = 0.25;

void ShowAllowance(Text& text, UserSystem::Allowance allowance) {
  text.SetText("今日剩余：{}/{}", allowance.left, allowance.total);
}

}  // namespace

void AcquirePowerView::OnCreate() {
  OnClick(ui->buyButton, [] { GetSystem<UserSystem>().BuyPower(); });
  OnClick(ui->adButton, [] { GetSystem<UserSystem>().WatchAdForPower(); });
}

void AcquirePowerView::OnShow() {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  const Item* power = ItemHelper::GetItemByFlag(ItemFlag::Power);
  // Without a stamina item the cells are given id 0 instead of dereferencing null.
  ui->buyItem->Show(power ? power->ID : 0, constants.EveryDayBuyPowerNum);
  ui->adItem->Show(power ? power->ID : 0, constants.EveryDayWatchAdPowerNum);
  ui->priceText->SetText("{}灵玉", constants.EveryDayBuyPowerConsumeLinYu);
  ui->adButtonText->SetText(StaticHelper::BFreeAD() ? "免费领取" : "1张万能券");
  // The event shows a change of stamina at once. The repeat is needed as well, because neither the
  // running countdown nor the reset of the daily counts at midnight sends that event.
  ListenForCounts<RefreshPowerEvent>(&AcquirePowerView::Refresh);
  RepeatCountsWhileShown(kRefreshSeconds, &AcquirePowerView::Refresh);
  Refresh();
}

void AcquirePowerView::Refresh() {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  const UserModel& user = GetModel<UserModel>();
  const UserSystem& system = GetSystem<UserSystem>();
  ui->powerText->SetText("体力 {}/{}", user.Power(), constants.UserMaxPowerNum);
  // Bought stamina may pass the cap. The bar then counts as full and no countdown is shown, though
  // the first line still gives the real number.
  if (system.IsCanUsePowerItem()) {
    const std::string wait = StaticHelper::ToTimeFormat(user.SecondsToNextPower());
    ui->recoveryText->SetText("{}后恢复{}点体力", wait, constants.RecoverPowerNum);
  } else {
    ui->recoveryText->SetText("体力已满");
  }
  ui->lingYuText->SetText("拥有灵玉：{}", StaticHelper::ToShowNumber(ItemHelper::GetCountByFlag(ItemFlag::LingYu)));
  ShowAllowance(*ui->buyLeftText, system.PowerPurchases());
  ShowAllowance(*ui->adLeftText, system.PowerAds());
}

}  // namespace Game
