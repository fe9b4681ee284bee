/*
 * Puts the question with a preview of the current and the next period, then passes the player's
 * choice to one of the two actions in the view's parameter. Both buttons go through Answer, which
 * lets a single answer through for each showing.
 */
#include "game/liferun/tribulation/rob_sure_view.h"

#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

void ShowPeriod(const cfg::PeriodDefine& period, Handle<Image> icon, Handle<Text> name) {
  LoadSpriteHelper::LoadSpriteByRes(icon, "PeriodAtlas", period.IconName);
  name->SetText(period.Name);
}

}  // namespace

void RobSureView::OnShow() {
  isAnswered_ = false;
  // Opened without a parameter, the view falls back to a default one.
  const RobSureViewParam param = TryParam() ? Param() : RobSureViewParam();
  OnClick(ui->btnSure, [this, param] { Answer(param.sureAction); });
  OnClick(ui->btnCancel, [this, param] { Answer(param.cancelAction); });
  StaticHelper::SetIconSprite(ui->imgIcon, StaticHelper::CombineCharacterPath("Shijian_1_1"));

  const PromotionCtrl& promotion = CurrentLife().PromotionCtrl;
  const cfg::PeriodDefine* current = promotion.CurPeriodDefine();
  // The first of the next periods is read further down, so an empty list has to count as unable to
  // rise.
  const bool canRise = current && !promotion.NextLvlPeriodDefines().empty();
  ui->btnSure->SetInteractable(canRise);
  ui->periods->SetActive(canRise);
  ui->textDesc->SetText(canRise ? current->UpGradeDesc : "");
  ui->textUpDesc->SetText(canRise ? current->UpGradeAttrDesc : "");
  if (!canRise) return;
  ShowPeriod(*current, ui->imgPeriod, ui->textPeriod);
  ShowPeriod(*promotion.NextLvlPeriodDefines().front(), ui->imgNextPeriod, ui->textNextPeriod);
}

void RobSureView::Answer(Action<> action) {
  // The flag is set before closing, so a second press, on either button, does nothing.
  if (std::exchange(isAnswered_, true)) return;
  Close();
  action();
}

}  // namespace Game
