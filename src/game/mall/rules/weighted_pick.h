// The weighted draw of the stores, the boxes and the lucky pools.
#pragma once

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
const Row* PickByWeight(const std::vector<const Row*>& rows, int Row::* weight) {
  std::vector<int> weights;
  weights.reserve(rows.size());
  for (const Row* row : rows) weights.push_back(row->*weight);
  if (rows.empty()) return nullptr;
  const Row* picked = rows[StaticHelper::GetWeightRandomValue(weights)];
  return picked->*weight > 0 ? picked : nullptr;
}

}  // namespace Game
