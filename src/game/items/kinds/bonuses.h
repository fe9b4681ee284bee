// Moves the bonuses of holdings in and out of attribute stores. Taking away always undoes adding exactly, also for a
// bonus below 0, which a store's own AddValue would cut off.
#pragma once

#include "game/state/attributes/all_attrs_ctrl.h"

namespace Game {

using AttrMap = OrderedMap<AttrType, int>;

void SumBonuses(AttrMap& sums, AllAttrsCtrl::Bonuses bonuses, int times = 1);

// For a tag that several holdings share.
void ShiftBonuses(AllAttrsCtrl& store, AllAttrsCtrl::Bonuses bonuses, const std::string& tag, bool isAdd);

// Makes `bonuses` all that `tag` gives the current life, and remembers them in `applied`.
void ReplaceLifeBonuses(AttrMap& applied, AttrMap bonuses, const std::string& tag);

}  // namespace Game
