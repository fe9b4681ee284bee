/*
 * Keeps a total of points and how many of them each attribute has. The free points are never
 * stored but worked out from the two.
 */
#include "game/liferun/start/starting_points.h"

#include "engine/core/random.h"
#include "engine/format/arithmetic.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"

namespace Game {

void StartingPoints::Grant(int points) {
  total_ = SaturatingAdd(total_, points);
}

void StartingPoints::Plus(size_t attr) {
  // With no free points left, the click changes nothing.
  if (Free() > 0) ++assigned_.at(attr);
}

void StartingPoints::Minus(size_t attr) {
  if (assigned_.at(attr) > 0) --assigned_.at(attr);
}

void StartingPoints::SpreadAtRandom(RandomGenerator& luck) {
  constexpr int kScatter = 2;
  const int even = total_ / static_cast<int>(kAttrs.size());
  assigned_ = {};
  for (size_t i = 0; i + 1 < kAttrs.size(); ++i) assigned_[i] = luck.Range(even - kScatter, even + kScatter);
  // The last attribute is still 0 here, so Free returns what the others left. Of 22 points, even
  // is 5, and draws of 4, 5 and 6 leave 7.
  assigned_.back() = Free();
}

int StartingPoints::Free() const {
  return total_ - std::accumulate(assigned_.begin(), assigned_.end(), 0);
}

int StartingPoints::ValueOf(size_t attr) const {
  const auto& spirit = GetModel<VitalSpiritModel>();
  // The permanent points are listed in the order of kAttrs, and the two must change together.
  return SaturatingAdd(assigned_.at(attr), std::array{spirit.ZH, spirit.QY, spirit.JJ, spirit.ML}[attr]);
}

}  // namespace Game
