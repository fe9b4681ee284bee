#include "game/mall/skip_ad/skip_ad_consume_view.h"

#include "game/state/bag/item_helper.h"
#include "ui/core/toast.h"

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

// The action spends the cards itself, against what it can do at this moment: the maximum shown was taken when the
// popup opened, and a new day may have lowered it since.
void SkipAdConsumeView::ConfirmConsumption() {
  Log::Info("消耗量:{}", cost_);
  const bool isChosen = cost_ >= 1 && cost_ <= MaxCost();
  maxCount_ = 0;  // A second tap, while the popup closes, buys nothing.
  if (const Delegate<bool(int)> action = Param().OnConfirm; isChosen && action && !action(cost_)) {
    ShowToast("可用次数已变，未消耗万能券");
  }
  Close();
}

}  // namespace Game
