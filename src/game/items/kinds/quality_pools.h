// What a shop draws its offers from: ids by quality, and the weights by which it picks a quality.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "config/core/quality.h"
#include "engine/core/random.h"
#include "game/state/attributes/attr_ctrl.h"

namespace Game {

inline constexpr size_t kOfferCount = 4;

using QualityPools = std::map<cfg::TypeQuality, std::vector<int>>;
using QualityWeights = std::vector<cfg::RewardWeight>;

// Removes a random id from a pool that is not empty.
int TakeRandom(std::vector<int>& pool, RandomGenerator& rng);

// From four attributes of the current life, B to SS.
QualityWeights WeightsOfLife(const std::array<AttrType, 4>& attributes);

// Each weight's share; empty when nothing has weight.
std::vector<float> ChancesOf(const QualityWeights& weights);

}  // namespace Game
