/*
 * Does the arithmetic on bonuses by attribute: summing them, shifting a shared tag by one
 * holding's part, or replacing all that a tag gives. Sums saturate instead of overflowing.
 */
#include "game/items/kinds/bonuses.h"

#include "engine/format/arithmetic.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

void SumBonuses(AttrMap& sums, AllAttrsCtrl::Bonuses bonuses, int times) {
  for (const auto& [type, value] : bonuses) sums[type] = SaturatingAdd(sums.GetOr(type), SaturatingMul(value, times));
}

void ShiftBonuses(AllAttrsCtrl& store, AllAttrsCtrl::Bonuses bonuses, const std::string& tag, bool isAdd) {
  for (const auto& [type, value] : bonuses) {
    const AttrCtrl* attr = store.GetAttrCtrl(type);
    if (!attr) continue;
    // Works from this tag's own part: 5 shifted by -8 becomes -3, and taking -8 away gives 5
    // again. Attributes that the store lacks are skipped.
    const int before = attr->sources.GetOr(tag);
    store.SetValue(type, isAdd ? SaturatingAdd(before, value) : SaturatingSub(before, value), tag);
  }
}

// Each attribute goes straight to its new value, so no listener sees the life stripped of its holdings.
void ReplaceLifeBonuses(AttrMap& applied, AttrMap bonuses, const std::string& tag) {
  AllAttrsCtrl& life = CurrentLife().AllAttrsCtrl;
  // Stores the new bonuses and walks the old ones, adding a 0 for each attribute no longer given.
  // From A 5, B 3 to A 7, the life gets A 7 and B 0; without the 0, B would keep its 3. The zeros
  // are not remembered in `applied`.
  for (const auto& [type, value] : std::exchange(applied, bonuses)) bonuses.try_emplace(type, 0);
  for (const auto& [type, value] : bonuses) life.SetValue(type, value, tag);
}

}  // namespace Game
