/*
 * Connects the hall's buttons to MysterySystem and draws the floor and the pool. The floor is
 * drawn once per showing, while the income is drawn again on RefreshMysteryEvent, which a claim
 * sends when it starts the new period.
 */
#include "game/hub/mystery/mystery_view.h"

#include "config/config_manager.h"
#include "game/hub/hub_screens.h"
#include "game/state/static_helper.h"
#include "platform/sdk_helper.h"

namespace Game {

void MysteryView::OnCreate() {
  OnClick(ui->closeBtn, [this] {
    // The result is ignored, so the hall also closes when no minute is over yet.
    system_.Claim();
    Close();
  });
  OnClick(ui->ruleBtn, [this] { ui->tipsObj->SetActive(true); });
  OnClick(ui->tipsCloseBtn, [this] { ui->tipsObj->SetActive(false); });
  OnClick(ui->enterBtn, [this] { system_.Enter(); });
  OnClick(ui->drawBtn, &MysteryView::OnClickDrawBtn);
  OnClick(ui->quickClaimBtn, &MysteryView::OnClickQuickBtn);
  OnClick(ui->cardImageBtn, &MysteryView::OnActivateButtonClick);
}

void MysteryView::OnShow() {
  const int cards = model_.GetAlreadyActivationNum();
  ui->Incense->SetActive(cards > 0);
  // Animations count from 0: three cards play number 2, and more cards than animations play the
  // last one.
  if (cards > 0) ui->Incense->PlayAt(std::min(cards, ui->Incense->AnimationCount()) - 1, true);

  ListenWhileShown<RefreshMysteryEvent>(&MysteryView::RefreshIncome);
  RefreshFloor();
  RefreshIncome();
}

void MysteryView::RefreshFloor() {
  constexpr Color kLockedText{0xAD / 255.0F, 0xAD / 255.0F, 0xAD / 255.0F, 1};
  const bool isOpen = system_.IsFloorOpen();
  ui->enterBtn->GetComponent<Image>()->SetGrey(!isOpen);
  ui->enterBtnText->SetColor(isOpen ? Color() : kLockedText);
  if (model_.IsPassMaxDiffCult()) ui->enterBtnText->SetText("已达最高层");
  ui->storeyNum->SetText(system_.CurrentFloor().Name);
  ui->tipsText->SetText("离线持续累计修炼奖励，当前最长累计不超过{}分钟", system_.CapSeconds() / 60);
}

void MysteryView::RefreshIncome() {
  // Rolls the due minutes as well as giving the time, so it has to come before the list is read.
  ui->timeText->SetText(StaticHelper::SecondsToCD(system_.RollIdleMinutes().seconds));
  ui->scrollView->SetItems(system_.GetItemGainsDatas());
  ui->quickClaimText->SetText("立即获得{}分钟修炼收益\n今日剩余：{}", ConfigManager::Constants().MysteryQuickDrawTime,
                              system_.QuickClaimsLeft());
}

Action<> MysteryView::Closer() {
  return WhileShown([this] { Close(); });
}

void MysteryView::OnClickDrawBtn() {
  if (!system_.Claim(Closer())) ShowToast("小于最小领取时间");
}

void MysteryView::OnClickQuickBtn() {
  if (system_.QuickClaimsLeft() == 0) {
    ShowToast("今日快速领取次数已使用完");
    return;
  }
  // Holds the closer and looks the system up again, so that the claim itself does not go through
  // this view.
  const auto claim = [closer = Closer()](bool isWatched) {
    if (isWatched) GetSystem<MysterySystem>().QuickClaim(closer);
  };
  SDKHelper::WatchRewardAd(claim, 2, "广告点7", true);
}

void MysteryView::OnActivateButtonClick() {
  // The dictionary has an entry for each card in the table, so this holds once all are active.
  // Otherwise the shop opens if cards are sold, and if not, the click does nothing.
  if (model_.GetAlreadyActivationNum() >= std::ssize(model_.MysteryCardActivationStatusDict)) {
    ShowToast("已焚香，灵魂修炼效率提升");
  } else if (MysterySystem::AreCardsSold()) {
    OpenView<MysteryCardView>();
    Close();
  }
}

}  // namespace Game
