/*
 * Shows the cost, the stamina, the cards and the repetitions left for one difficulty, and starts
 * repetitions by advertisement or by card. Both buttons ask CheckCanRepeat first and leave the
 * work to QuickRepetition, which tests the limits again because they can change in the meantime.
 */
#include "game/mall/repetition/quick_repetition_view.h"

#include "config/config_manager.h"
#include "game/mall/mall_screens.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_system.h"
#include "platform/sdk_helper.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

// Tells the player what is lacking. It is asked first, so that no card is spent for nothing.
bool CheckCanRepeat() {
  if (QuickRepetition::Affordable() > 0) return true;
  // Nothing is affordable here, so if the day still has repetitions left, the stamina must be what
  // is short.
  ShowToast(QuickRepetition::LeftToday() > 0 ? "体力不足" : "今日次数已用完");
  return false;
}

}  // namespace

void QuickRepetitionView::OnCreate() {
  OnClick(ui->OnceBtn, &QuickRepetitionView::RepeatOnce);
  OnClick(ui->ManyBtn, &QuickRepetitionView::RepeatMany);
}

void QuickRepetitionView::OnShow() {
  ui->NameText->SetText(Param().Data.Name);
  ListenWhileShown<ItemTypeEvent>(&QuickRepetitionView::Refresh);
  Refresh();
}

void QuickRepetitionView::Refresh() {
  // The card is left out of the cost for players who are free of advertisements.
  ui->CostText->SetText("{}体力{}", ConfigManager::Constants().ConsumePowerNum,
                        StaticHelper::BFreeAD() ? "" : "、1张万能券");
  ui->PowerText->SetText("{}", GetModel<UserModel>().Power());
  ui->VoucherText->SetText("{}", ItemHelper::GetCount(kVoucherItemId));
  ui->LeftText->SetText("{}/{}", QuickRepetition::LeftToday(), GetSystem<UserSystem>().GetCurQuickRepetitionMaxNum());
}

void QuickRepetitionView::RepeatOnce() const {
  if (!CheckCanRepeat()) return;
  // The callback holds its own copy of the difficulty, so it does not depend on the view still
  // being there when it runs.
  SDKHelper::WatchRewardAd([data = Param().Data] { QuickRepetition::Repeat(data, 1); }, 0, {}, true);
}

void QuickRepetitionView::RepeatMany() const {
  if (!CheckCanRepeat()) return;
  if (ItemHelper::GetCount(kVoucherItemId) <= 0) return ShowToast("免广告卡已用尽");
  OpenView<SkipAdConsumeView>(SkipAdConsumeViewParam{
      .IntroContent = "快速轮回",
      .MaxConsumeAmount = QuickRepetition::Affordable(),
      .OnConfirm = [data = Param().Data](int times) { return QuickRepetition::RepeatForSkipAdCards(data, times); }});
}

void RegisterQuickRepetitionView() {
  RegisterView<QuickRepetitionView>([] {
    // An opening without a chosen difficulty takes the first lock row, so that table must not be
    // empty. The remaining fields of the data keep their defaults.
    const cfg::LockCfg& first = ConfigManager::Tables().Lock.DataList.front();
    OpenView<QuickRepetitionView>(QuickRepetitionViewParam{.Data = {.Name = first.Desc, .Diff = first.DiffSet}});
  });
}

}  // namespace Game
