/*
 * Shows a finished battle's result and lets the player leaf through its figures by tab. OnShow
 * builds the records that the tabs index, and every switch, by tab or by arrow, goes through
 * ChangeTab, which keeps the highlight, the arrows and the sheet in step. Confirm hands control
 * back to BattleSystem.
 */
#include "game/liferun/battle/battle_view.h"

#include "game/liferun/battle/battle_system.h"
#include "game/state/static_helper.h"
#include "ui/audio/audio_manager.h"
#include "ui/components/scroll_view_extension.h"

namespace Game {
namespace {

std::string TabName(int tab) {
  if (tab == 0) return "总计";
  return tab == 1 ? "首战" : fmt::format("第{}战", StaticHelper::NumberToChinese(tab));
}

}  // namespace

void BattleView::OnCreate() {
  OnClick(ui->btnSure, &BattleView::Confirm);
  OnClick(ui->LeftBtn, [this] { TurnTab(-1); });
  OnClick(ui->RightBtn, [this] { TurnTab(1); });
}

void BattleView::OnShow() {
  // Indexed by BattleResult, so the order has to stay Lose, Win, Dead.
  constexpr std::array kResults{"惜败", "胜利", "战败"};
  const bool isWin = Param().result == BattleResult::Win;
  ui->SkeletonEffect->Play(isWin ? "win" : "lose");
  PlaySound(isWin ? "SFX/Win.mp3" : "SFX/Fail.mp3");
  ui->textResult->SetText(kResults.at(static_cast<size_t>(Param().result)));
  StaticHelper::SetIconSprite(ui->imgIcon, isWin ? "RunScreen/Shijian_1_2" : "RunScreen/Shijian_1_4");

  records_ = GetSystem<BattleSystem>().battleDatas;
  // With the total in front, tab 0 is the whole battle and tab n is fight n, which TabName and
  // ChangeTab both count on.
  records_.insert(records_.begin(), Param().ultimatelyBattleData);
  ui->TabContent->Fill<Tab>(std::views::iota(0, static_cast<int>(records_.size())), [this](Tab& tab, int index) {
    tab.label->SetText(TabName(index));
    OnClick(tab.button, [this, index] { ChangeTab(index); });
  });
  ui->tabStrip->SetOffset(Axis::Horizontal, 0);
  ChangeTab(0);
}

void BattleView::ChangeTab(int tab) {
  const int last = static_cast<int>(records_.size()) - 1;
  tab_ = std::clamp(tab, 0, last);
  for (int i = 0; i <= last; ++i) ui->TabContent->At<Tab>(i)->SetChosen(i == tab_);
  ui->LeftBtn->SetActive(tab_ > 0);
  ui->RightBtn->SetActive(tab_ < last);
  ui->sheet->Show(records_[tab_], {.isTotal = tab_ == 0, .isMulti = Param().isMulti}, ui->bubble);
}

void BattleView::TurnTab(int step) {
  constexpr float kScrollSeconds = 0.8F;
  ChangeTab(tab_ + step);
  const size_t child = ui->TabContent->At<SceneObject>(tab_)->SiblingIndex();
  ScrollViewExtension::ScrollToByAnchoredPosition(ui->tabStrip, static_cast<int>(child), kScrollSeconds);
}

void BattleView::Confirm() {
  // The view closes first, because BattleFinish moves the story on to the next plot within the
  // call.
  Close();
  GetSystem<BattleSystem>().BattleFinish();
}

}  // namespace Game
