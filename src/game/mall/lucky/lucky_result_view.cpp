/*
 * Shows the picks of a draw as cards that start hidden and are turned over by a routine, with
 * ObjMask up until the last has settled. The number of cards tells a single draw from a ten draw,
 * which works because LuckySystem does not merge equal items in a ten draw.
 */
#include "game/mall/lucky/lucky_result_view.h"

#include "game/mall/lucky/lucky_view.h"

namespace Game {

void LuckyItemGainsHolder::Prepare(const cfg::Lucky::LuckyItemCfg& pick) {
  Goods->Show(pick.ItemID, pick.FinalRewardNum);
  SkeletonAnim->SetSkin(fmt::format("quality{}", static_cast<int>(pick.ItemID_Ref->Quality)));
  // A turn still running from an earlier show would go on changing the scale, so it is stopped
  // before the reset.
  Tweens::Kill(Views);
  Views->Transform().SetScale(1);
  Views->SetActive(false);
}

void LuckyItemGainsHolder::Reveal() const {
  constexpr float kHalfTurnSeconds = 0.15F;
  Views->SetActive(true);
  SkeletonAnim->Play("2");
  // The width shrinks to 0 and grows back, 0.15 s each way.
  Tweens::Scale(Views, Vec2{0, 1}, kHalfTurnSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

void LuckyResultView::OnCreate() {
  CloseOnClick(ui->sureButton);
  OnClick(ui->moreButton, &LuckyResultView::OnMoreBtnClick);
}

void LuckyResultView::OnShow() {
  ui->luckItemScrollView->Fill<LuckyItemGainsHolder>(GetSystem<LuckySystem>().TempRewardInfo(),
                                                     &LuckyItemGainsHolder::Prepare);
  ui->moreText->SetText(std::string(IsSingleDraw() ? "再来1次" : "再来十次"));
  ui->ObjMask->SetActive(true);
  StartWhileShown(RevealCards());
}

Routine LuckyResultView::RevealCards() {
  constexpr double kCardSeconds = 0.1;
  // Covers the last card's turn of 2 x 0.15 s. Ten cards thus take 10 x 0.1 + 0.3 = 1.3 s in all.
  constexpr double kSettleSeconds = 0.3;
  for (size_t i = 0; i < ui->luckItemScrollView->Count(); ++i) {
    ui->luckItemScrollView->At<LuckyItemGainsHolder>(i)->Reveal();
    if (!IsSingleDraw()) co_await WaitForSeconds(kCardSeconds);
  }
  co_await WaitForSeconds(kSettleSeconds);
  ui->ObjMask->SetActive(false);
}

void LuckyResultView::OnMoreBtnClick() {
  if (!IsViewOpen<LuckyView>()) return;
  const Handle<LuckyView> lucky = GetSingletonView<LuckyView>();
  // A refused draw leaves the present cards open.
  if (IsSingleDraw() ? lucky->OnOneBtnClick() : lucky->OnTenBtnClick()) Close();
}

}  // namespace Game
