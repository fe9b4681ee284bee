#include <cmath>

#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

// Looks at every value in one field of a row, however deep it lies.
struct FieldCheck {
  Validator& v;
  Subject row;
  std::string_view field;

  void operator()(const item::Simple& goods) const {
    if (goods.Id != 0 && !v.tables.ItemRandom.Contains(goods.Id)) v.Names(row, field, goods.Id, v.tables.Item);
    v.Require(goods.Num >= 0, row, field, "has a negative count");
  }

  // The game gathers rewards and costs in maps.
  void operator()(const std::vector<item::Simple>& list) const {
    std::set<int> seen;
    for (const item::Simple& goods : list) {
      (*this)(goods);
      v.Require(goods.Id != 0, row, field, "has an entry without an item");
      v.Require(seen.insert(goods.Id).second, row, field, "names item {} twice", goods.Id);
    }
  }

  void operator()(const Engine::Vec2& point) const {
    (*this)(point.x);
    (*this)(point.y);
  }

  template <typename T>
  void operator()(const T& value) const {
    if constexpr (std::is_convertible_v<const T&, const std::vector<RewardWeight>&>) {
      RequireWeightSum(v, row, field, value, &RewardWeight::Value);
      for (const RewardWeight& weight : value) (*this)(weight);
    } else if constexpr (Engine::NamedEnum<T>) {
      v.Require(!Engine::EnumName(value).empty(), row, field, "{} is no member of its enum", static_cast<int>(value));
    } else if constexpr (Engine::Record<T>) {
      ForEachStoredField(value, [&](std::string_view, const auto& inner) { (*this)(inner); });
    } else if constexpr (std::is_floating_point_v<T>) {
      v.Require(std::isfinite(value), row, field, "{} is not a finite number", value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      v.Legible(row, field, value);
    } else if constexpr (std::ranges::range<T>) {
      for (const auto& element : value) (*this)(element);
    }
  }
};

}  // namespace

void CheckValues(Validator& v) {
  ForEachTable(v.tables, [&](const TableName&, const auto& table) {
    for (const auto& row : table) {
      ForEachStoredField(row, [&](std::string_view field, const auto& value) { FieldCheck{v, row, field}(value); });
    }
  });
}

}  // namespace cfg::pack
