/*
 * Gets the player's agreement to use a voucher, by the stored choice or by a dialog, and then runs
 * the caller's action. Paying is built on promising, with the spending added inside the agreed
 * action.
 */
#include "game/state/user/voucher.h"

#include "game/state/bag/item_helper.h"
#include "game/state/user/user_model.h"
#include "ui/core/toast.h"
#include "ui/core/views.h"

namespace Game {

void PayWithVoucher(Action<> reward) {
  PromiseVoucher([reward] {
    // The voucher is taken only now, and the dialog may have been open for a while, so the reward
    // depends on the spending having succeeded.
    if (ItemHelper::UseItem(kVoucherItemId, 1)) reward();
  });
}

void PromiseVoucher(Action<> onAgreed) {
  // Checked before the stored choice, so that skipping the question does not skip the stock check.
  if (!ItemHelper::IsEnough(kVoucherItemId, 1)) return ShowToast("万能券不足");
  if (GetModel<UserModel>().AutoSkipAd) return onAgreed();
  OpenView<UseItemView>(VoucherQuestion(std::move(onAgreed)));
}

UseItemViewParam VoucherQuestion(Action<> onConfirm) {
  return {.title = "是否使用万能券？",
          .content = "消耗1张万能券以获得奖励",
          .itemId = kVoucherItemId,
          .onConfirm = std::move(onConfirm)};
}

}  // namespace Game
