/*
 * Fills the list with PartnerSystem's partners; a click on a row hands its partner to the partner
 * screen, if one is there, and closes the list.
 */
#include "game/companions/partner/partner_list_view.h"

#include "game/companions/partner/partner_view.h"

namespace Game {

void PartnerItemHolder::UpdateViews(const PartnerItemData& partner) {
  ShowHead(Icon, partner.partnerIcon);
  nameText->SetText(partner.partnerName);
  curStage->SetText(partner.curStageName);
  nextStage->SetText(partner.nextStageName);
  // A need of 0 means that the favour is full, so there is no ratio to show.
  if (partner.curStageNeedFavorability == 0) {
    favorability->SetProgress(1.0F, "好感已满");
  } else {
    favorability->SetProgress(partner.curStageHaveFavorability, partner.curStageNeedFavorability);
  }
  // The handler keeps a copy of the id, because the reference to the row's data need not last
  // until the click.
  selfButton->onClick.Set([id = partner.partnerID] {
    if (const auto screen = GetSingletonView<PartnerView>()) screen->SetPartnerID(id);
    CloseView<PartnerListView>();
  });
}

void PartnerListView::OnShow() {
  ui->partnerListScrollView->SetItems<PartnerItemHolder>(GetSystem<PartnerSystem>().GetPartnersList());
}

}  // namespace Game
