/*
 * Lets the player pick how many levels' worth of fragments to make and shows what that costs. The
 * buttons pass through Step to the SoulConversion, which decides what is affordable, and
 * ShowChoice then draws its answer. Nothing is spent until the sure button calls Confirm.
 */
#include "game/items/souls/soul_conversion_view.h"

#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

constexpr char kSpentColor[] = "#FF0000";

}  // namespace

void SoulConversionView::OnCreate() {
  ui->MinusBtn->CallBack = WhileAlive([this] { Step(-1); });
  ui->PlusBtn->CallBack = WhileAlive([this] { Step(1); });
  CloseOnClick(ui->CancelBtn);
  OnClick(ui->SureBtn, [this] {
    Close();
    choice_->Confirm();
  });
}

void SoulConversionView::OnShow() {
  const SoulBaseCfg& soul = Param().Soul();
  // Built anew at each showing, so the choice starts from one level and the current counts.
  choice_.emplace(soul);
  ui->LeftItem->Show(AllPurposeFragmentOf(soul).ID);
  ui->RightItem->Show(soul.PieceID);
  ShowChoice();
}

void SoulConversionView::Step(int levels) {
  choice_->Choose(choice_->Levels() + levels);
  ShowChoice();
}

void SoulConversionView::ShowChoice() const {
  const SoulBaseCfg& soul = Param().Soul();
  const int level = GetModel<GeneralSoulModel>().getSoulLevel(soul.ID);
  const int levels = choice_->Levels();
  // Until a choice is affordable, the current level is shown without a gain.
  ui->LevelTxt->SetText("{}级", choice_->ReachesLevels() ? level + levels : level);
  ui->LevelUpTxt->SetActive(choice_->ReachesLevels());
  ui->LevelUpTxt->SetText("等级+{}", levels);
  ui->ConsumeTxt->SetText("{}", levels);
  ui->LeftCountMsg->SetText("数量:{}{}", ItemHelper::GetCount(AllPurposeFragmentOf(soul).ID),
                            StringExtension::Coloring(fmt::format("-{}", choice_->ExchangeCount()), kSpentColor));

  const int held = ItemHelper::GetCount(soul.PieceID);
  // The bar measures the last chosen level alone: at level 4 with 2 levels chosen, it asks for the
  // cost at level 5.
  const int need = GetSystem<GeneralSoulSystem>().getCurLevelNeedNum(level + levels - 1);
  // The lower bound of 1 prevents a division by zero.
  ui->Process->SetProgress(static_cast<float>(held) / static_cast<float>(std::max(1, need)),
                           fmt::format("{} / {}", held, need));
}

}  // namespace Game
