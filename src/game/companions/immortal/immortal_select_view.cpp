/*
 * Builds the two cards from each type's first stage and wires them, so that a click records the
 * type, closes this screen and opens the next step. ShowImmortal also serves the other screens
 * that draw an immortal.
 */
#include "game/companions/immortal/immortal_select_view.h"

#include "game/companions/immortal/immortal_system.h"
#include "game/liferun/start/new_life.h"

namespace Game {

void ShowImmortal(Handle<SkeletonGraphic> pet, const ImmortalCfg& stage) {
  pet->SetData(stage.ImmortalFigureResource);
  // A figure that SetData left without data has no animation to play.
  if (pet->Data()) pet->Play(stage.ImmortalAnimation, true);
}

void ImmortalCard::Show(const ImmortalCfg& stage) {
  ShowImmortal(pet, stage);
  nameText->SetText(stage.Name);
  std::string talents;
  for (const int id : stage.AddTal) talents += (talents.empty() ? "" : "\n") + ColoredTalentEffect(id);
  talentsText->SetText(talents);
}

void ImmortalSelectView::OnCreate() {
  Offer(ui->selectFirstImmortalButton, 1);
  Offer(ui->selectSecondImmortalButton, 2);
  OnClick(ui->buttonBack, &AbandonNewLife);
}

void ImmortalSelectView::Offer(Handle<Button> card, int immortalType) {
  // A type without rows leaves its card as it is, though the click is wired all the same.
  if (const ImmortalCfg* first = GetSystem<ImmortalSystem>().GetImmortalCfg(immortalType, 0)) {
    card->GetComponent<ImmortalCard>()->Show(*first);
  }
  OnClick(card, [this, immortalType] {
    GetSystem<ImmortalSystem>().ConfirmImmortalType(immortalType);
    Close();
    OpenView<FemaleLeadSelectView>();
  });
}

}  // namespace Game
