// The weighted draw of the stores, the boxes and the lucky pools.
#pragma once

#include <algorithm>
#include <vector>

#include "game/state/static_helper.h"

namespace Game {

template <class Row>
std::vector<const Row*> PointersTo(std::span<const Row> rows) {
  std::vector<const Row*> pointers;
  for (const Row& row : rows) pointers.push_back(&row);
  return pointers;
}

// Null when no row has weight.
template <class Row>
const Row* PickByWeight(const std::vector<const Row*>& rows, int Row::* weight, RandomGenerator& rng) {
  std::vector<int> weights;
  weights.reserve(rows.size());
  for (const Row* row : rows) weights.push_back(row->*weight);
  if (rows.empty()) return nullptr;
  const Row* picked = rows[StaticHelper::GetWeightRandomValue(weights, rng)];
  return picked->*weight > 0 ? picked : nullptr;
}

// Draws against a total that the caller keeps. A roll above the rows' own weights draws nothing.
template <class Row>
const Row* PickByWeight(const std::vector<const Row*>& rows, int Row::* weight, int totalWeight, RandomGenerator& rng) {
  if (rows.empty() || totalWeight <= 0) return nullptr;
  std::vector<int> weights;
  weights.reserve(rows.size());
  for (const Row* row : rows) weights.push_back(std::max(row->*weight, 0));
  const int picked = StaticHelper::GetWeightRandomValue(weights, totalWeight, rng);
  return picked < 0 ? nullptr : rows[static_cast<size_t>(picked)];
}

}  // namespace Game
