/*
 * Shows the life's immortal, with its name from the type's first row and its figure from
 * ShownStage; without an immortal the widgets stay as they were.
 */
#include "game/companions/immortal/immortal_detail_view.h"

#include "game/companions/immortal/immortal_select_view.h"
#include "game/companions/immortal/immortal_system.h"

namespace Game {

void ImmortalDetailView::OnShow() {
  const ImmortalSystem& immortal = GetSystem<ImmortalSystem>();
  const ImmortalCfg* stage = immortal.ShownStage();
  if (!stage) return;
  ui->immortalName->SetText(immortal.GetImmortalCfg(stage->ImmortalType, 0)->Name);
  ui->immortalGainsDes->SetText(immortal.GetGainsString());
  ShowImmortal(ui->pet, *stage);
}

}  // namespace Game
