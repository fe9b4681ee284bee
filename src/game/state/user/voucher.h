// The universal voucher, which pays for an advertisement's reward when those are not free.
#pragma once

#include "game/state/user/use_item_view.h"

namespace Game {

// Spends one and runs `reward`. The player is asked first, unless they chose not to be.
void PayWithVoucher(Action<> reward);
// Asks the same, and runs `onAgreed` without spending: for a reward that a later step pays for.
void PromiseVoucher(Action<> onAgreed);

UseItemViewParam VoucherQuestion(Action<> onConfirm);

}  // namespace Game
