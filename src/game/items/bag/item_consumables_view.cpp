/*
 * Lets the player pick how much of the given item to exchange. Buttons and slider both end in
 * curNum_, from which UpdateText derives the number and the two owned counts with their coming
 * change. Nothing is spent until Confirm passes the amount to ItemBagSystem::Exchange.
 */
#include "game/items/bag/item_consumables_view.h"

#include "engine/format/arithmetic.h"
#include "game/items/bag/item_bag_system.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

constexpr char kGainColor[] = "#0fff00";

// "拥有:12", and after it the change to come, if any.
std::string OwnedText(int itemId, int change, std::string_view color) {
  return fmt::format("拥有:{}{}", ItemHelper::GetCount(itemId),
                     change == 0 ? "" : StringExtension::Coloring(fmt::format("{:+}", change), color));
}

}  // namespace

void ItemConsumablesView::OnCreate() {
  ui->minusBtn->CallBack = WhileAlive([this] { Choose(std::max(0, curNum_ - 1)); });
  ui->plusBtn->CallBack = WhileAlive(&ItemConsumablesView::AddOne);
  ui->Slider->onValueChanged.Add(WhileAlive(&ItemConsumablesView::OnSlide));
  CloseOnClick(ui->leftBtn);
  OnClick(ui->rightBtn, &ItemConsumablesView::Confirm);
}

void ItemConsumablesView::OnShow() {
  ui->leftGoods->Show(Given().ID);
  ui->rightGoods->Show(Given().Cfg->ExChange2.Id);
  Choose(0);
}

// Moves the slider without notifying, so that OnSlide does not round the number again. The max
// keeps the division valid when nothing is held.
void ItemConsumablesView::Choose(int num) {
  curNum_ = num;
  ui->Slider->SetValueWithoutNotify(static_cast<float>(num) / static_cast<float>(std::max(1, Given().LeftNum)));
  UpdateText();
}

void ItemConsumablesView::AddOne() {
  if (curNum_ < Given().LeftNum) return Choose(curNum_ + 1);
  ShowToast(curNum_ > 0 ? "已经达到最大兑换数量" : "数量不够无法兑换");
}

// Rounds down: with 10 held, a share of 0.57 gives 5. The knob stays where it was dragged, except
// that with nothing held Choose puts it back to 0.
void ItemConsumablesView::OnSlide(float share) {
  const int held = Given().LeftNum;
  if (held <= 0) return Choose(0);
  curNum_ = std::min(held, TruncateToInt(static_cast<float>(held) * share));
  UpdateText();
}

void ItemConsumablesView::UpdateText() const {
  ui->numText->SetText("{}", curNum_);
  ui->leftDescText->SetText(OwnedText(Given().ID, -curNum_, ColorString::redColor));
  ui->rightDescText->SetText(
      OwnedText(Given().Cfg->ExChange2.Id, ItemHelper::GetExChangeNum2(Given().ID, curNum_), kGainColor));
}

void ItemConsumablesView::Confirm() {
  if (curNum_ == 0) return ShowToast("未选择转化数量");
  const bool isDone = GetSystem<ItemBagSystem>().Exchange(Given().ID, curNum_);
  if (!isDone) ShowToast("转化失败");
  // A failed exchange leaves the screen open with nothing chosen.
  Choose(0);
  if (isDone) Close();
}

}  // namespace Game
