/*
 * Lets the player look through the partners and settle on one. The head row and OnShow both go
 * through SetPartnerID, which keeps the shown partner in partnerID_; the detail buttons and the
 * next step read it from there. Nothing reaches the partner system until the next step is clicked.
 */
#include "game/companions/female_lead/female_lead_select_view.h"

#include "game/companions/companion_screens.h"
#include "game/companions/partner/partner_system.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/start/run_start.h"
#include "game/state/static_helper.h"

namespace Game {

void FemaleLeadSelectView::OnCreate() {
  ui->headRow->onChoose = {this, &FemaleLeadSelectView::SetPartnerID};
  OnClick(ui->nv_01detailButton, &FemaleLeadSelectView::OnShowSelectFemaleInfoClick);
  OnClick(ui->wenhao, &FemaleLeadSelectView::OnShowSelectFemaleInfoClick);
  OnClick(ui->gonextButtonn, &FemaleLeadSelectView::OnGotoNextScenceClick);
  OnClick(ui->buttonBack, &AbandonNewLife);
}

// Opens on the lead chosen before, or on the first partner if that id is not in the list. For ids
// 3, 5, 9 and a stored 5 the index is 1. The list must not be empty.
void FemaleLeadSelectView::OnShow() {
  const PartnerModel& model = GetModel<PartnerModel>();
  const std::vector<int> ids = model.PartnerIds();
  const auto lead = std::ranges::find(ids, model.starSelectedIdex);
  const int index = lead == ids.end() ? 0 : static_cast<int>(lead - ids.begin());
  SetPartnerID(ids.at(index));
  ui->headRow->ScrollTo(index);
}

// The id must be one for which the model has a stage, as the row is used directly. The heads are
// set again so that the mark moves to the new choice.
void FemaleLeadSelectView::SetPartnerID(int partnerID) {
  const PartnerModel& model = GetModel<PartnerModel>();
  const PartnerDefine& stage = *model.GetCurPartnerDefineByPartnerID(partnerID);
  partnerID_ = partnerID;
  ui->partnerName->SetText(stage.Name);
  ShowFigure(ui->figure, stage, stage.SelectPos, stage.SelectScale);
  ui->headRow->SetItems(model.PartnerIds(), partnerID);
}

void FemaleLeadSelectView::OnShowSelectFemaleInfoClick() {
  OpenView<PartnerAttrMainView>(PartnerAttrMainViewParam{.PartnerId = partnerID_});
}

void FemaleLeadSelectView::OnGotoNextScenceClick() {
  // A further click once the view is closed must not choose the lead again or open the next step
  // twice.
  if (!IsOpen()) return;
  GetSystem<PartnerSystem>().ChooseFemaleLead(partnerID_);
  StaticHelper::PlayClickSound();
  Close();
  OpenView<AssignAttrView>();
}

}  // namespace Game
