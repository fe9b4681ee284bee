/*
 * Drives the card screen: one tab holds the passes, the other the month and forever cards for
 * those who own them. OnCreate wires the buttons once, while OnShow subscribes to the purchase
 * events and fills both blocks. After a purchase the matching event runs the same fill methods
 * again, so the texts are drawn from the model rather than kept in the view. Claiming the daily
 * rewards gathers those of all waiting passes into one dialog.
 */
#include "game/mall/cards/card_view.h"

#include "engine/format/pattern.h"
#include "game/mall/rules/pass_benefits.h"
#include "game/progression/red_dots/red_dot_events.h"

namespace Game {
namespace {

constexpr int kPassesTab = 0;
constexpr int kLegacyTab = 1;

}  // namespace

void CardView::OnCreate() {
  ui->VipToggleGroup->onSelect.Add(WhileAlive(&CardView::ShowBlock));
  OnClick(ui->buyMonthCardBtn, [this] { mall_.BuyMonthCard(); });
  OnClick(ui->buyForeverCardBtn, [this] { mall_.BuyForverCard(); });
  OnClick(ui->GetRewardButton, &CardView::OnGetRewardButtonClick);
}

void CardView::OnShow() {
  ListenWhileShown<BuyMonthCardEvent>(&CardView::ShowCards);
  ListenWhileShown<BuyForeverCardEvent>(&CardView::ShowCards);
  ListenWhileShown<SubscribeNewVIPEvent>(&CardView::UpdateNewVIPStatus);
  // Repeated while the screen is open, so that the days and the advertisement count on the month
  // card do not go stale.
  RepeatCountsWhileShown(1, &CardView::SetMonthCardInfo);
  ShowCards();
  UpdateNewVIPStatus();
  BlockLegacyMonthlyAndPermanentVIP();
  // The handler on the tab group answers a selection; the block of the tab already selected is set
  // here.
  ShowBlock(ui->VipToggleGroup->Selected());
}

void CardView::OnFocus() {
  SendEvent<VIPDailyRewardPointEvent>();
}

void CardView::ShowBlock(int tab) {
  ui->NewVIPParent->SetActive(tab == kPassesTab);
  ui->LegacyVIPParent->SetActive(tab != kPassesTab);
}

// --- The month card and the forever card

// They are no longer offered: only their buyers see them.
void CardView::BlockLegacyMonthlyAndPermanentVIP() {
  // With neither card bought the tabs are hidden.
  ui->VipToggleGroup->SetActive(model_.IsHasBuyMonthCard || model_.IsBuyForeverPrivilege);
  ui->LegacyPermanentVIPParent->SetActive(model_.IsBuyForeverPrivilege);
  // The tab names only the cards that its block holds.
  ui->VipToggleGroup->Tabs().at(kLegacyTab)->label->SetText(model_.IsBuyForeverPrivilege ? "月卡 · 永久卡" : "月卡");
}

void CardView::ShowCards() {
  ui->transMonthGoodsParent->SetItems(mall_.MonthCardCfg().GiftContent);
  SetMonthCardInfo();
  SetForverCardInfo();
}

void CardView::SetMonthCardInfo() {
  const cfg::Mall::CardMallCfg& card = mall_.MonthCardCfg();
  const bool isActive = model_.MonthPrivilege();
  // Runs before the days and the remaining count are read below, so that the texts show the
  // updated values.
  if (isActive) mall_.UpdateMonthCardInfo();
  ui->objBuyMonth->SetActive(isActive);
  ui->txtMonthBuy->SetText(isActive ? fmt::format("剩余{}日", model_.GetMonthPrivilegeDay())
                                    : YuanText(MallSystem::PriceOf(card.ID)));
  ui->txtMonthDesc->SetText(
      FormatPattern(card.Desc, card.AdFreeCount, isActive ? model_.MonthTodayWatchAdLeftCount : 0));
}

void CardView::SetForverCardInfo() {
  const cfg::Mall::CardMallCfg& card = mall_.ForverCardCfg();
  const bool isOwned = model_.IsBuyForeverPrivilege;
  ui->txtForeverDesc->SetText(card.Desc);
  ui->transForeverGoodsParent->SetItems(card.GiftContent);
  ui->txtForeverBuy->SetText(isOwned ? "已激活" : YuanText(MallSystem::PriceOf(card.ID)));
  // The mark shows while the forever card is not owned but a month card has been bought.
  ui->objBuyForever->SetActive(!isOwned && model_.IsHasBuyMonthCard);
  ui->buyMonthCardBtn->SetActive(!isOwned);
}

// --- The passes

void CardView::UpdateNewVIPStatus() {
  // Passes are numbered from 0 without gaps, and the number is also the index of the panel.
  for (int pass = 0; pass < VipPass::Count; ++pass) ui->VIPTransform.at(pass)->Show(pass);
  const int weightBonus = mall_.GetAddRewardWeights();
  ui->WeightBonusText->SetText("当前+{}%", weightBonus);
  // Compares for equality, so the mark relies on the bonus stopping exactly at the maximum.
  ui->BonusCapMark->SetActive(weightBonus == kMaxRewardWeightBonus);
  ui->BoxBonusText->SetText("当前+{}", model_.SumOfActivePasses(&cfg::Mall::CardMallCfg::AddTreasureBoxCount));
}

void CardView::OnGetRewardButtonClick() {
  if (!HasActivePass(model_)) return ShowToast("尚未购买任一特权令");
  // A copy by pass number, true where today's reward is still to be taken; marking passes in the
  // loop does not disturb it.
  const OrderedMap<int, bool> waiting = model_.CheckIfGetDailyReward();
  if (std::ranges::none_of(waiting, [](const auto& pass) { return pass.second; })) return ShowToast("今日奖励已领取");

  OrderedMap<int, int> rewards;
  for (const auto& [pass, isWaiting] : waiting) {
    if (!isWaiting) continue;
    for (const auto& reward : VipPass::Row(pass).DailyReward) {
      // Passes may give the same item: 10 from one and 20 from another become a single entry of
      // 30. The sum saturates instead of overflowing.
      rewards[reward.Id] = SaturatingAdd(rewards.GetOr(reward.Id), reward.Num);
    }
    // Marked pass by pass, so a second press finds nothing waiting.
    model_.SetDailyRewardStatus(pass);
  }
  ShowGains({.items = std::move(rewards)});
  SendEvent<VIPDailyRewardPointEvent>();
}

}  // namespace Game
