/*
 * Pages through the item bundles of the kind given in the parameter and refills itself whenever
 * the bundles are refreshed. When none is left, the pager says so and the view closes. Closing the
 * gacha kind also starts a delayed check that may offer a recharge.
 */
#include "game/mall/gifts/bundle_view.h"

#include "config/config_manager.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/mall_system.h"
#include "game/mall/recharge/offer_recharge.h"

namespace Game {
namespace {

// It outlives the view. The wait lets the contents of a last bundle reach the bag.
Task<> OfferRechargeUnlessAffordable(cfg::item::Simple cost, cfg::item::Simple otherCost) {
  constexpr int kFramesToWait = 3;
  co_await DelayFrames(kFramesToWait);
  // Being able to pay either cost is enough to skip the offer.
  if (!LuckySystem::CheckIsItemEnough(cost) && !LuckySystem::CheckIsItemEnough(otherCost)) OfferRecharge();
}

}  // namespace

void BundleView::OnShow() {
  ListenWhileShown<RefreshItemBundleEvent>(&BundleView::RefreshUI);
  RefreshUI();
}

void BundleView::OnClose() {
  if (Param().BundleType != cfg::BundleType::Gacha) return;
  const LuckySystem& lucky = GetSystem<LuckySystem>();
  // The costs are passed by value, so the coroutine keeps its own copies after the view has gone.
  OfferRechargeUnlessAffordable(lucky.Cost1, lucky.Cost2);
}

void BundleView::RefreshUI() {
  auto bundles = GetSystem<MallSystem>().GetMallDataList(MallType::ItemBundle, Param().BundleType);
  // A refresh starts again at the first page, whichever one was open.
  if (!ui->Pager->Show(std::move(bundles), WhileAlive(&BundleView::ShowPage))) Close();
}

void BundleView::ShowPage(const MallItemData& bundle) {
  ui->Face->Show(bundle, ConfigManager::Tables().ItemBundle.Get(bundle.Id).OverDesc);
}

}  // namespace Game
