/*
 * Registers the store's cell components and its screens, some of them with a parameter or an
 * action that opens them in a useful state. Pages that live inside the store are opened through
 * the store itself, on the right tab.
 */
#include "game/mall/store/store_views.h"

#include "game/mall/mall_system.h"
#include "game/mall/recharge/pay_select_view.h"
#include "game/mall/recharge/recharge_view.h"
#include "game/mall/store/activity_main_view.h"
#include "game/mall/store/limited_item.h"
#include "game/mall/store/limited_mall_view.h"
#include "game/mall/store/mall_buy_tips_view.h"
#include "game/mall/store/mall_item.h"
#include "game/mall/store/mall_view.h"
#include "game/mall/store/store_main_view.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

// The store on one tab, without the gift pop-up in front of it.
Action<> StoreSample(int tab) {
  // The count in the shared model changes when the action runs, not when it is built.
  return [tab] {
    GetModel<MallModel>().BundleShowCount = MallModel::kGiftPopupsPerDay;
    OpenView<StoreMainView>(StoreMainViewParam{.TabType = tab});
  };
}

void OpenPackSample() {
  // Needs at least one pack in the limited store. The pack is copied, so it doesn't depend on the
  // list.
  const MallItemData pack = GetSystem<MallSystem>().GetMallDataList(MallType::LimitedMall).back();
  OpenView<MallBuyTipsView>(MallBuyTipsViewParam{.ItemData = pack});
}

}  // namespace

void RegisterStoreViews() {
  ComponentRegistry::Register<BoxAdCtrl, LimitedItem, MallItem, RechargeItem>();
  // Needs no parameter: without one it opens as the full screen.
  RegisterView<ActivityMainView>();
  RegisterView<LimitedMallView>(LimitedMallViewParam{.CurIndex = LimitedMallViewParam::kBoxesPage});
  RegisterView<MallBuyTipsView>(&OpenPackSample);
  RegisterView<MallView>(StoreSample(StoreMainViewParam::kLingYuTab));
  RegisterView<PaySelectView>();
  RegisterView<RechargeView>();
  RegisterView<StoreMainView>(StoreSample(StoreMainViewParam::kLimitedTab));
}

}  // namespace Game
