/*
 * Shows the recharge offer and its list of daily rewards. Each row works out its state from the
 * list of claimed ids and the time at which the offer opened, and does so again on every update,
 * so a countdown turns into a claimable reward without a refresh of the list. A claim is recorded
 * in the user model, saved, and then announced.
 */
#include "game/mall/gifts/over_charge_view.h"

#include "config/config_manager.h"
#include "game/mall/mall_events.h"
#include "game/mall/rules/midnight.h"
#include "game/state/static_helper.h"

namespace Game {

void GiftItem::UpdateViews(const GiftItemData& data) {
  row_ = &ConfigManager::Tables().OverCharge.Get(data.Id);
  Title->SetText(row_->Desc);
  Goods->SetItems(row_->Reward);
  GetBtn->onClick.Set({this, &GiftItem::OnClickGetBtn});
  ShowState();
}

void GiftItem::OnUpdate() {
  // Updates may come before the row has been given its data.
  if (row_) ShowState();
}

// Four states: claimed is masked and grey; not yet opened hides the button; waiting is grey with a
// countdown; due is lit with a red point. A wait of 90 counts down, while 0 or -5 is due.
void GiftItem::ShowState() {
  const bool isClaimed = IsClaimed();
  const std::optional<double> wait = SecondsUntilDue();
  const bool isDue = wait && *wait <= 0;
  Mask->SetActive(isClaimed);
  GetBtn->SetActive(isClaimed || wait.has_value());
  GetBtn->GetComponent<Image>()->SetGrey(isClaimed || !isDue);
  RedPoint->SetActive(!isClaimed && isDue);
  if (isClaimed) {
    GetBtnText->SetText("已领取");
  } else if (wait) {
    GetBtnText->SetText(isDue ? "领取" : StaticHelper::SecondsToCD(Saturate<std::int64_t>(*wait)));
  }
}

void GiftItem::OnClickGetBtn() {
  if (IsClaimed()) return ShowToast("已领取");
  // Time is checked again at the press, and an offer that has not opened is refused like one that
  // is too early.
  if (const auto wait = SecondsUntilDue(); !wait || *wait > 0) return ShowToast("时间未到");

  UserModel& user = GetModel<UserModel>();
  // Recorded and saved before the gains are shown, so a second press stops at the check above. The
  // red point is also recomputed only after this.
  user.ReceiveRewardList.push_back(row_->ID);
  user.SaveData();
  ShowState();

  GainsDialogViewParam gains;
  for (const auto& [id, count] : row_->Reward) gains.items[id] = count;
  ShowGains(std::move(gains));
  GetSystem<UserSystem>().CheckRedPointOverCharge();
  SendEvent(PushCardDataEvent{.pushCardType = cfg::PushCardType::Recharge});
}

bool GiftItem::IsClaimed() const {
  return std::ranges::count(GetModel<UserModel>().ReceiveRewardList, row_->ID) > 0;
}

std::optional<double> GiftItem::SecondsUntilDue() const {
  const double opened = GetModel<UserModel>().OverChargeActivateUnixTime;
  // An activation time of 0 means that the offer has not opened.
  if (opened == 0) return std::nullopt;
  // Interval counts from 1, the day of opening: 1 gives an offset of 0 days, 3 an offset of 2.
  return LocalMidnight(opened, row_->Interval - 1) - TimeUtil::CurrentUnixTime();
}

Task<> OverChargeView::RefreshUI() {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  ui->TipsText1->SetText("累计充值从{}开始计算", constants.OverChargeBeginTime);
  ui->PricText->SetText("{}", constants.OverChargeTotalValue);

  UserSystem& user = GetSystem<UserSystem>();
  const int price = constants.OverChargePrice;
  // The texts above are set before this wait; the progress and the rows follow once the total is
  // known.
  const int total = co_await user.GetOverChargeValue(true);
  const std::string progress =
      total < price ? StringExtension::Coloring(fmt::format("({}/{})", total, price), "#46FF80") : "";
  ui->TipsText->SetText("充值{}元后连续领取{}天{}", price, user.GetOverChargeDay(), progress);
  ui->Gifts->SetItems<GiftItem>(user.GetOverChargeGiftItemDatas());
}

}  // namespace Game
