/*
 * Keeps talents in the life's list, applying plain ones at once and leaving conditional ones to a
 * watch on their attribute. Adding and removing both go through ChangeAttrs, which holds the
 * checks back until the change is complete and then runs CheckWatches. Resume rebuilds the watches
 * from the list without adding any bonus again.
 */
#include "game/companions/talents/talent_ctrl.h"

#include "config/config_manager.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

// One talent's bonus can switch another, so they are checked until none moves. A bonus that lowers the attribute it
// depends on would never come to rest.
constexpr int kMostRounds = 8;

const cfg::TalentDefine* RowOf(int id) {
  return ConfigManager::Tables().Talent.GetOrDefault(id);
}

bool IsConditional(const cfg::TalentDefine& row) {
  return row.Over100Attr != AttrType::NU;
}

// Sets a flag for as long as it lives.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
  // Restores the former value, not false, so a nested ChangeAttrs leaves the flag up and only the
  // outermost one checks.
  ~Raised() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

void TalentCtrl::AddTalent(int id) {
  std::vector<int>& held = CurrentLife().listTalent;
  if (std::ranges::count(held, id) > 0) return;
  held.push_back(id);
  const cfg::TalentDefine* row = RowOf(id);
  if (!row) return;
  // A conditional talent is only watched here; the check that ends ChangeAttrs adds its bonus if
  // the attribute is high enough.
  ChangeAttrs([&] { IsConditional(*row) ? void(Watch(*row)) : Talent(*row).SetInForce(true); });
}

void TalentCtrl::RemoveTalent(int id) {
  const cfg::TalentDefine* row = RowOf(id);
  if (std::erase(CurrentLife().listTalent, id) == 0 || !row) return;
  ChangeAttrs([&] {
    if (!IsConditional(*row)) return Talent(*row).SetInForce(false);
    const auto talent = std::ranges::find(watched_, row, &Talent::Cfg);
    if (talent == watched_.end()) return;
    Unwatch(*talent);
    talent->RemoveEffect();
    // Erased last, because the two calls above still use the element.
    watched_.erase(talent);
  });
}

void TalentCtrl::ChangeAttrs(const std::function<void()>& change) {
  {
    // The scope must close before CheckWatches, which returns at once while the flag is up.
    const Raised changing(isChanging_);
    change();
  }
  CheckWatches();
}

void TalentCtrl::Reset() {
  for (const OverAttrTalent& talent : watched_) Unwatch(talent);
  watched_.clear();
}

void TalentCtrl::Resume() {
  Reset();
  for (const int id : CurrentLife().listTalent) {
    if (const cfg::TalentDefine* row = RowOf(id); row && IsConditional(*row)) Watch(*row).Resume();
  }
}

OverAttrTalent& TalentCtrl::Watch(const cfg::TalentDefine& row) {
  CurrentLife().AllAttrsCtrl.RegisterOnValueChanged(row.Over100Attr, {this, &TalentCtrl::CheckWatches});
  // The reference points into a vector, so it holds only until the next Watch or erase.
  return watched_.emplace_back(row);
}

void TalentCtrl::Unwatch(const OverAttrTalent& talent) {
  CurrentLife().AllAttrsCtrl.UnRegisterOnValueChanged(talent.Cfg->Over100Attr, {this, &TalentCtrl::CheckWatches});
}

void TalentCtrl::CheckWatches() {
  if (isChanging_) return;
  // Check changes attributes that are themselves watched; the raised flag keeps those callbacks
  // from entering this loop again.
  const Raised changing(isChanging_);
  bool moved = true;
  for (int round = 0; moved && round < kMostRounds; ++round) {
    moved = false;
    for (OverAttrTalent& talent : watched_) moved |= talent.Check();
  }
}

}  // namespace Game
