/*
 * Registers the gift components and screens, each screen that needs preparation with a function
 * that sets up its data and opens it. Those functions work on the real models and systems, not on
 * separate sample data.
 */
#include "game/mall/gifts/gift_views.h"

#include "framework/utils/time_util.h"
#include "game/mall/gifts/bundle_view.h"
#include "game/mall/gifts/over_charge_view.h"
#include "game/mall/gifts/over_flow_gift_view.h"
#include "game/mall/gifts/push_gift_list_view.h"
#include "game/mall/gifts/push_gift_view.h"
#include "game/mall/push/push_gift_system.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

void OpenPushedGiftSample() {
  // Needs at least one gift pack, as at(0) throws on an empty list.
  OpenView<PushGiftView>(PushGiftViewParam{.Data = GetSystem<PushGiftSystem>().GetGiftPacks().at(0)});
}

// On its second day, with the first day's reward taken.
void OpenOverChargeSample() {
  UserModel& user = GetModel<UserModel>();
  // Overwrites the activation time and, below, the whole list of rewards taken, whatever the model
  // held.
  user.OverChargeActivateUnixTime = TimeUtil::ToUnixTime(TimeUtil::LocalNow().AddDays(-1));
  user.ReceiveRewardList = {GetSystem<UserSystem>().GetOverChargeGiftItemDatas().at(0).Id};
  OpenView<OverChargeView>();
}

}  // namespace

void RegisterGiftViews() {
  ComponentRegistry::Register<GiftItem, PackFace, PackPager, PushGiftItem>();
  RegisterView<BundleView>(BundleViewParam{.BundleType = cfg::BundleType::Talent});
  RegisterView<OverChargeView>(&OpenOverChargeSample);
  // The overflow view lives inside ActivityMainView, so that one is opened in its place.
  RegisterView<OverFlowGiftView>([] { OpenView<ActivityMainView>(ActivityMainViewParam{.IsShowBg = false}); });
  RegisterView<PushGiftListView>();
  RegisterView<PushGiftView>(&OpenPushedGiftSample);
}

}  // namespace Game
