/*
 * Shows either the limited packs or the mystery boxes, as the parameter says at each opening. The
 * packs page restocks and refills its list when the countdown ends, while a refresh event touches
 * only the purchase counts. The boxes page has one update, which both its timer and the ad event
 * call.
 */
#include "game/mall/store/limited_mall_view.h"

#include "game/mall/mall_system.h"
#include "game/mall/rules/midnight.h"
#include "game/mall/rules/pass_benefits.h"
#include "game/mall/store/limited_item.h"
#include "game/mall/store/store_widgets.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

// An active pass is enough to see the button, but only the permanent privilege claims without
// cards; see OnBoxGetAllBtn.
bool CanClaimAllBoxes() {
  const MallModel& model = GetModel<MallModel>();
  return HasActivePass(model) || model.IsBuyForeverPrivilege;
}

}  // namespace

void LimitedMallView::OnCreate() {
  OnClick(ui->BoxGetAllBtn, &LimitedMallView::OnBoxGetAllBtn);
}

void LimitedMallView::OnShow() {
  const bool showsBoxes = TryParam() && Param().CurIndex == LimitedMallViewParam::kBoxesPage;
  ui->BoxesPage->SetActive(showsBoxes);
  ui->OffersPage->SetActive(!showsBoxes);
  showsBoxes ? ShowBoxes() : ShowOffers();
}

// --- The limited packs

void LimitedMallView::ShowOffers() {
  // Only the visible cells need this, as UpdateViews works out the count whenever it fills a cell.
  ListenWhileShown<MallRefreshEvent>([this] {
    for (const auto& row : ui->ScrollView->VisibleCells<LimitedItem>()) row->ShowPurchasesLeft();
  });
  RepeatWhileShown(0, &LimitedMallView::UpDateTime);
  UpDateTime();
  RefreshGridList();
}

void LimitedMallView::RefreshGridList() {
  ui->ScrollView->SetItems<LimitedItem>(GetSystem<MallSystem>().GetMallDataList(MallType::LimitedMall));
}

void LimitedMallView::UpDateTime() {
  if (CountDownToRestock(ui->TimeText, MallType::LimitedMall)) RefreshGridList();
}

// --- The mystery boxes

void LimitedMallView::ShowBoxes() {
  ui->BoxGetAllBtn->SetActive(CanClaimAllBoxes());
  ListenForCounts<WatchBoxAdSucEvent>(&LimitedMallView::UpdateBoxAdCtrlInfo);
  // Every frame, so that a box looks ready exactly when it is.
  RepeatCountsWhileShown(0, &LimitedMallView::UpdateBoxAdCtrlInfo);
  UpdateBoxAdCtrlInfo();
}

void LimitedMallView::UpdateBoxAdCtrlInfo() {
  // Comes before the boxes are drawn, so that they show the updated record.
  GetModel<MallModel>().UpdateBoxAdInfo();
  const double now = TimeUtil::CurrentUnixTime();
  // The fraction is dropped: 90.7 seconds before midnight counts as 90.
  ui->BoxResetTimeText->SetText(StaticHelper::SecondsToCD(TruncateToInt(LocalMidnight(now, 1) - now), "后重置"));
  for (const Handle<BoxAdCtrl>& box : ui->BoxAdCtrls) {
    box->SetLeftNum();
    box->UpdateBtnInfo(GetSystem<MallSystem>().BoxCooldownSeconds());
  }
}

// The permanent privilege is tested first, so its holder needs no card. Everyone else needs at
// least one and picks the amount in a popup, which allows the smaller of the cards held and the
// rewards remaining: 5 cards and 3 rewards allow 3.
void LimitedMallView::OnBoxGetAllBtn() {
  MallSystem& mall = GetSystem<MallSystem>();
  if (GetModel<MallModel>().IsBuyForeverPrivilege) {
    return ShowToast(mall.BoxOneKeyGetReward() ? "领取成功" : "无任何物品领取");
  }
  if (ItemHelper::GetCount(kVoucherItemId) <= 0) return ShowToast("免广告卡已用尽");
  OpenView<SkipAdConsumeView>(SkipAdConsumeViewParam{.IntroContent = "一键领取",
                                                     .MaxConsumeAmount = mall.GetRewardRemainingTime(),
                                                     .OnConfirm = {&mall, &MallSystem::ConsumeSkipAdCardForReward}});
}

}  // namespace Game
