/*
 * Turns four attributes of the current life into weights and weights into chances, and draws ids
 * from a pool without repeating them.
 */
#include "game/items/kinds/quality_pools.h"

#include "engine/core/random.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

int TakeRandom(std::vector<int>& pool, RandomGenerator& rng) {
  const int id = rng.Pick(pool);
  // Erases by value, so duplicates of the id go too.
  std::erase(pool, id);
  return id;
}

QualityWeights WeightsOfLife(const std::array<AttrType, 4>& attributes) {
  QualityWeights weights;
  for (const AttrType type : attributes) {
    // The size before the push numbers the quality: 1 for the first attribute, 4 for the last.
    const auto quality = static_cast<cfg::TypeQuality>(weights.size() + 1);
    weights.push_back({quality, CurrentLife().AllAttrsCtrl.GetFinalAttrValue(type)});
  }
  return weights;
}

std::vector<float> ChancesOf(const QualityWeights& weights) {
  float sum = 0;
  for (const auto& weight : weights) sum += static_cast<float>(weight.Value);
  // Also keeps the division below from dividing by zero. Weights 1, 1, 2, 0 give 0.25, 0.25, 0.5,
  // 0.
  if (sum <= 0) return {};
  std::vector<float> chances;
  for (const auto& weight : weights) chances.push_back(static_cast<float>(weight.Value) / sum);
  return chances;
}

}  // namespace Game
