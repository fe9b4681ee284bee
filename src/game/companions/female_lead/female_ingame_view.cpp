/*
 * Fills the screen from the PartnerManager's current lead: her figure follows the stage reached,
 * while her name stays that of her first stage.
 */
#include "game/companions/female_lead/female_ingame_view.h"

namespace Game {

void FemaleIngameView::OnShow() {
  PartnerManager& manager = PartnerManager::Instance();
  const Partner& lead = manager.currPartner();
  ui->FemaleName->SetText(lead.stages.front()->Name);
  ShowFigure(ui->figure, lead.Stage());
  ShowLeadBonuses(*ui->bonuses, manager.RoleGains());
  ui->uiFemaleLeadShowInfo->SetDefines(lead);
}

}  // namespace Game
