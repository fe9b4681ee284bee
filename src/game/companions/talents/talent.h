// Puts the bonuses of one talent into the life's stores, and takes them out again.
#pragma once

#include "config/core/talent.h"
#include "game/namespace.h"

namespace Game {

class Talent {
 public:
  explicit Talent(const cfg::TalentDefine& row) : Cfg(&row) {}

  void SetInForce(bool inForce) const;

  const cfg::TalentDefine* Cfg;
};

// A talent that is in force only while one attribute of the life is high.
class OverAttrTalent : public Talent {
 public:
  using Talent::Talent;

  // Switches the bonuses on or off as the attribute demands; answers whether it did.
  bool Check();
  // For a continued life, whose stores came back with the bonuses as they were.
  void Resume() { isTrigger_ = IsAttrHigh(); }
  void RemoveEffect() { Switch(false); }

 private:
  bool IsAttrHigh() const;
  bool Switch(bool on);

  bool isTrigger_ = false;  // exactly while the bonuses are in the stores
};

}  // namespace Game
