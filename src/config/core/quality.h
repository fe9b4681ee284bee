// Quality grades, and the weights by which a draw chooses among them.
#pragma once

#include <vector>

#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg {

// Quality grade, lowest first.
enum class TypeQuality { B = 1, A, S, SS };
MORVATH_ENUM(TypeQuality, B, A, S, SS)

// A quality's share of a draw: its Value over the sum of the list.
struct RewardWeight {
  TypeQuality Type = TypeQuality::B;
  int Value = 0;

  MORVATH_FIELDS(Type, Value)
  MORVATH_KINDS({kind::Weight, "Value"})
  bool operator==(const RewardWeight&) const = default;
};

// Weights that the pack stores as a map. They keep their order, and a draw takes them like any list.
struct WeightMap : std::vector<RewardWeight> {};

}  // namespace cfg
