// The home screen's list of elixirs, and the spirits that fly from it to the hero.
#include <algorithm>

#include "game/hub/home/elixir_button_helper.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/hub/hub_screens.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

// A quadratic Bézier curve: t = 0 gives `from`, t = 1 gives `to`, and `bend` only pulls the path
// toward itself. At t = 0.5 the three weights are 0.25, 0.5 and 0.25.
Vec2 PointOnCurve(float t, Vec2 from, Vec2 bend, Vec2 to) {
  const float u = 1 - t;
  return from * (u * u) + bend * (2 * u * t) + to * (t * t);
}

}  // namespace

void OpenElixirList() {
  if (const auto home = GetSingletonView<VitalSpiritView>()) home->OnOpenElixirClick();
}

void VitalSpiritView::BindElixirList() {
  // Closing the list saves as well, since a hold on a cell uses elixirs without saving them one by
  // one.
  const auto hide = [this] {
    ui->elixirScrollView->SetActive(false);
    ItemHelper::SaveData();
  };
  OnClick(ui->elixirButton, &VitalSpiritView::OnOpenElixirClick);
  OnClick(ui->MaskButton, hide);
  OnClick(ui->exitButton, hide);
  OnClick(ui->ElixirOneUseBtn, &VitalSpiritView::OnClickOneUseBtn);
}

void VitalSpiritView::OnOpenElixirClick() {
  auto elixirs = ItemHelper::GetItemListByJumpType(cfg::item::JumpType::JumpToZhenYuan, OutsideBag);
  // Highest quality first. The stable sort leaves elixirs of equal quality in the order the helper
  // gave them.
  std::ranges::stable_sort(elixirs, std::greater(), [](const Item* item) { return item->Cfg->Quality; });
  ui->elixirScrollView->SetActive(true);
  ui->ElixirList->SetItems<ElixirButtonHelper>(elixirs, [this](ElixirButtonHelper& cell, const Item* elixir) {
    cell.Fill(elixir->ID, WhileAlive(&VitalSpiritView::OnElixirUsed));
  });
}

void VitalSpiritView::OnClickOneUseBtn() {
  ShowToast(system_.OneClickAddExp() ? "使用道具成功" : "无物品可使用");
  // Fills the list again whether or not anything was used, so that the cells show the counts as
  // they now are.
  OnOpenElixirClick();
}

void VitalSpiritView::OnElixirUsed(Vec2 cellPosition, bool wasLast) {
  // The position came by value, so the flight still starts at the right place if the refill below
  // moves the cells.
  ui->StartCoroutine(FlySpirit(cellPosition));
  // Before the last one is used, the cell's own update of its number is enough.
  if (wasLast) OnOpenElixirClick();
}

Routine VitalSpiritView::FlySpirit(Vec2 from) {
  constexpr int kSteps = 30;
  constexpr double kSeconds = 0.3;
  const Vec2 bend = Looks().Pick(ui->pointTrans)->Transform().WorldPosition();
  const Vec2 to = ui->SpiritTarget->Transform().WorldPosition();
  const Handle<SceneObject> spirit = ui->codeObject->Clone(ui->Spiritroot);
  spirit->SetActive(true);
  // Asks for 0.01 s between steps, 0.3 s over 30. Counting from 1 makes the last step exactly t =
  // 1, and no wait follows it, so the clone is destroyed as soon as it arrives.
  for (int step = 1; step <= kSteps; ++step) {
    spirit->Transform().SetWorldPosition(PointOnCurve(static_cast<float>(step) / kSteps, from, bend, to));
    if (step < kSteps) co_await WaitForSeconds(kSeconds / kSteps);
  }
  Destroy(spirit);
}

}  // namespace Game
