/*
 * Previews the trade of all held fragments of a soul for all-purpose ones, and hands it to
 * DecomposeFragments on confirmation.
 */
#include "game/items/souls/soul_exchange_view.h"

#include "game/items/souls/soul_fragments.h"
#include "game/state/bag/item_helper.h"

namespace Game {

void SoulExchangeView::OnCreate() {
  CloseOnClick(ui->cancelBtn);
  OnClick(ui->SureBtn, [this] {
    Close();
    DecomposeFragments(Param().Soul());
  });
}

void SoulExchangeView::OnShow() {
  const cfg::item::ItemCfg& fragment = FragmentOf(Param().Soul());
  const int held = ItemHelper::GetCount(fragment.ID);
  ui->leftItem->Show(fragment.ID);
  ui->rightItem->Show(fragment.ExChange.Id);
  ui->leftNum->SetText("{}", held);
  // Worked out for the whole held count, because that is what DecomposeFragments trades in.
  ui->rightNum->SetText("{}", ItemHelper::GetExChangeNum(fragment.ID, held));
  ui->exchangeLabel->SetText("兑换比例:{}/1", fragment.ExChangeRadio);
}

}  // namespace Game
