/*
 * Switches one content area between the lead's page and the relic's, both opened with the same
 * scope and partner. OnClickBtn serves OnShow and the tab bar alike; tabs count from 1 and the
 * bar's indices from 0, hence the steps of one.
 */
#include "game/companions/partner/partner_attr_main_view.h"

#include "game/companions/partner/partner_system.h"

namespace Game {

class RelicAttrView;
class UIShowSelectFemaleInfoView;

void PartnerAttrMainView::OnCreate() {
  ui->BottomObj->onSelect.Add(WhileAlive([this](int index) { OnClickBtn(index + 1); }));
}

void PartnerAttrMainView::OnShow() {
  OnClickBtn(Param().Tab);
  ui->BottomObj->SetActive(Param().IsShowTab);
}

void PartnerAttrMainView::OnClickBtn(int tab) {
  const PartnerPageParam page{.Type = Param().Type, .PartnerId = Param().PartnerId};
  const Relic* relic = GetSystem<PartnerSystem>().GetRelicByPartnerId(page.PartnerId);
  if (tab != PartnerAttrMainViewParam::kRelicTab) {
    tab_ = PartnerAttrMainViewParam::kLeadTab;
    OpenSubview<UIShowSelectFemaleInfoView>({this, ui->Content}, page);
  } else if (relic && relic->RelicCfg()) {
    tab_ = tab;
    OpenSubview<RelicAttrView>({this, ui->Content}, page);
  } else {
    // tab_ keeps its value here, so the line below moves the bar's selection back from the relic
    // tab.
    ShowToast("暂无神器");
  }
  ui->BottomObj->SetSelected(tab_ - 1);
}

}  // namespace Game
