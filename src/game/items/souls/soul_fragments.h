// Trades between a soul's own fragments and the all-purpose fragments of its quality.
#pragma once

#include "config/feature/general_soul.h"

namespace Game {

const cfg::item::ItemCfg& FragmentOf(const cfg::GeneralSoul::SoulBaseCfg& soul);
const cfg::item::ItemCfg& AllPurposeFragmentOf(const cfg::GeneralSoul::SoulBaseCfg& soul);

// Turns as many whole lots of the soul's fragments as are held into all-purpose ones, and tells the player.
void DecomposeFragments(const cfg::GeneralSoul::SoulBaseCfg& soul);

// The player's choice of how many levels' worth of fragments to make, one from each all-purpose fragment.
class SoulConversion {
 public:
  // Begins with one level.
  explicit SoulConversion(const cfg::GeneralSoul::SoulBaseCfg& soul);

  // A choice that cannot be afforded keeps the levels as they were, and offers to exchange all that is held.
  void Choose(int levels);
  // Makes the fragments, and tells the player. The level itself is raised elsewhere.
  void Confirm() const;

  int Levels() const { return levels_; }
  // False until a choice was affordable.
  bool ReachesLevels() const { return reachesLevels_; }
  int ExchangeCount() const { return exchangeCount_; }

 private:
  const cfg::GeneralSoul::SoulBaseCfg* soul_;
  int levels_ = 1;
  bool reachesLevels_ = false;
  int exchangeCount_ = 0;
};

}  // namespace Game
