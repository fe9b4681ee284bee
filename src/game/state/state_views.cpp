/*
 * Registers the components and views by type with the UI's registries, in one call; the payment
 * sheet and the item question are registered together with a parameter, the others without one.
 */
#include "game/state/state_views.h"

#include "game/state/user/acquire_power_view.h"
#include "game/state/user/ui_setting_view.h"
#include "game/state/user/use_item_view.h"
#include "game/state/user/voucher.h"
#include "game/state/widgets/count_down_time_ad_comp.h"
#include "game/state/widgets/item_watch_ad.h"
#include "platform/payment/payment_sheet_view.h"
#include "ui/core/view_registry.h"

namespace Game {

void RegisterStateViews() {
  ComponentRegistry::Register<CountDownTimeAdComp, ItemWatchAd>();
  RegisterView<AcquirePowerView>();
  RegisterView<PaymentSheetView>(PaymentSheetViewParam{.name = "灵玉一匣", .cents = 600});
  RegisterView<UISettingView>();
  RegisterView<UseItemView>(VoucherQuestion({}));
}

}  // namespace Game
