#include "game/mall/skip_ad/skip_ad_consume_view.h"

#include "game/state/bag/item_helper.h"

namespace Game {

void SkipAdConsumeView::OnCreate() {
  CloseOnClick(ui->CancelButton);
  OnClick(ui->ConfirmButton, &SkipAdConsumeView::ConfirmConsumption);
  ui->MinusButton->CallBack = WhileAlive(&SkipAdConsumeView::MinusBtnClick);
  ui->PlusButton->CallBack = WhileAlive(&SkipAdConsumeView::PlusBtnClick);
  ui->ItemInfoButton->Show(kVoucherItemId);
}

void SkipAdConsumeView::OnShow() {
  maxCount_ = std::max(Param().MaxConsumeAmount, 0);
  ui->IntroText->SetText(Param().IntroContent);
  SetCost(1);
}

int SkipAdConsumeView::MaxCost() const {
  return std::min(ItemHelper::GetCount(kVoucherItemId), maxCount_);
}

void SkipAdConsumeView::SetCost(int cost) {
  cost_ = cost;
  ui->CostText->SetText(std::to_string(cost));
  ui->AmountText->SetText("拥有: {}", ItemHelper::GetCount(kVoucherItemId));
  ui->ConfirmButton->GetComponent<Image>()->SetGrey(MaxCost() == 0);
}

void SkipAdConsumeView::ConfirmConsumption() {
  Log::Info("消耗量:{}", cost_);
  const bool isPaid = cost_ <= MaxCost() && ItemHelper::UseItem(kVoucherItemId, cost_);
  maxCount_ = 0;  // A second tap, while the popup closes, buys nothing.
  if (const Action<int> action = Param().OnConfirm; isPaid && action) action(cost_);
  Close();
}

}  // namespace Game
