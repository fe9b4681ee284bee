// The points that a player spreads over the four base attributes before a life.
#pragma once

#include <array>

#include "engine/core/random.h"
#include "game/state/attributes/attr_ctrl.h"

namespace Game {

// Attributes are given by their position in kAttrs.
class StartingPoints {
 public:
  static constexpr std::array kAttrs{AttrType::ZH, AttrType::QY, AttrType::JJ, AttrType::ML};

  void Grant(int points);
  void Plus(size_t attr);
  void Minus(size_t attr);
  // Spends them all, about evenly, in place of what was assigned.
  void SpreadAtRandom(RandomGenerator& luck);

  int Free() const;
  // With the permanent points of the vital spirit, which cannot be moved.
  int ValueOf(size_t attr) const;

 private:
  int total_ = 0;
  std::array<int, kAttrs.size()> assigned_{};
};

}  // namespace Game
