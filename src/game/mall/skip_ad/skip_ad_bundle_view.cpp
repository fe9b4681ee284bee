/*
 * Shows the first bundle in the player's record that the tables still list and that is not yet
 * bought, and passes its id to the mall system when the purchase button is tapped. The choice is
 * made anew at each show, and with nothing to offer the popup closes before it fills any widget.
 */
#include "game/mall/skip_ad/skip_ad_bundle_view.h"

#include "config/config_manager.h"
#include "game/mall/mall_system.h"
#include "game/mall/store/store_widgets.h"

namespace Game {
namespace {

// The record may name bundles that the tables no longer sell.
const cfg::Mall::SkipAdBundleCfg* BundleOnOffer() {
  for (const auto& [id, isBought] : GetModel<MallModel>().GetSkipAdBundleDict()) {
    const auto* bundle = ConfigManager::Tables().SkipAdBundle.GetOrDefault(id);
    if (bundle && !isBought) return bundle;
  }
  return nullptr;
}

}  // namespace

void SkipAdBundleView::OnShow() {
  const cfg::Mall::SkipAdBundleCfg* bundle = BundleOnOffer();
  if (!bundle) {
    Close();
    return;
  }
  // The bundle is not looked up again while the popup is up; a refresh closes it instead.
  ListenWhileShown<RefreshSkipAdBundleEvent>([this] { Close(); });
  // The handler keeps a copy of the id, not the pointer to the row.
  OnClick(ui->PurchaseButton, [id = bundle->ID] { GetSystem<MallSystem>().PayBuyProduct(id); });
  ui->DescText->SetText(bundle->Desc);
  ui->PurchaseText->SetText(YuanText(MallSystem::PriceOf(bundle->ID)));
  ui->ItemParentTransform->SetItems<ItemCell>(bundle->GiftContent, &ShowGoods);
  ui->CharacterTransform->SetData(bundle->SkeletonPath);
  ui->CharacterTransform->Transform().SetAnchoredPosition(
      {bundle->SkeletonPosition.at(0), bundle->SkeletonPosition.at(1)});
}

}  // namespace Game
