#include <cmath>

#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

// The kinds of a record's fields in the order of its field list, looked up once for every row that has them.
template <typename Record>
const std::vector<FieldKind>& KindsOf() {
  static const std::vector<FieldKind> kKinds = [] {
    std::vector<FieldKind> kinds;
    const Record record{};
    Engine::ForEachField(record, [&](std::string_view name, const auto&) {
      kinds.push_back(KindOf<Record>(name).value_or(FieldKind::Free));
    });
    return kinds;
  }();
  return kKinds;
}

// Calls visit(name, value, kind) for each field that the record has in the pack.
template <typename Record, typename Visitor>
void ForEachKindedField(const Record& record, Visitor&& visit) {
  const std::vector<FieldKind>& kinds = KindsOf<Record>();
  std::size_t index = 0;
  Engine::ForEachField(record, [&](std::string_view name, const auto& value) {
    const FieldKind kind = kinds[index++];
    if constexpr (Polymorphic<Record>) {
      if (!record.Has(name)) return;
    }
    visit(name, value, kind);
  });
}

// Looks at every value in one field of a row, however deep it lies. A number is held to the kind that the record
// which declares it gives it.
struct FieldCheck {
  Validator& v;
  Subject row;
  std::string_view field;
  FieldKind kind = FieldKind::Free;

  void operator()(const item::Simple& goods) const {
    if (goods.Id != 0 && !v.tables.ItemRandom.Contains(goods.Id)) v.Names(row, field, goods.Id, v.tables.Item);
    Fields(goods);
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

  void operator()(const Vec3& point) const {
    (*this)(point.x);
    (*this)(point.y);
    (*this)(point.z);
  }

  template <typename T>
  void operator()(const T& value) const {
    if constexpr (std::is_convertible_v<const T&, const std::vector<RewardWeight>&>) {
      RequireWeightSum(v, row, field, value, &RewardWeight::Value);
      for (const RewardWeight& weight : value) (*this)(weight);
    } else if constexpr (Engine::NamedEnum<T>) {
      v.Require(!Engine::EnumName(value).empty(), row, field, "{} is no member of its enum", static_cast<int>(value));
    } else if constexpr (Engine::Record<T>) {
      Fields(value);
    } else if constexpr (std::is_same_v<T, bool>) {
    } else if constexpr (std::is_floating_point_v<T>) {
      if (v.Require(std::isfinite(value), row, field, "{} is not a finite number", value)) Signed(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      Signed(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      v.Legible(row, field, value);
    } else if constexpr (std::ranges::range<T>) {
      for (const auto& element : value) (*this)(element);
    }
  }

  template <typename Record>
  void Fields(const Record& record) const {
    ForEachKindedField(record, [&](std::string_view, const auto& member, FieldKind inner) {
      FieldCheck{v, row, field, inner}(member);
    });
  }

  template <typename T>
  void Signed(T value) const {
    v.Require(Admits(kind, static_cast<double>(value)), row, field, "{} {}", value, Refusal(kind));
  }
};

}  // namespace

void CheckValues(Validator& v) {
  ForEachTable(v.tables, [&]<typename Row, typename Key>(const TableName&, const Table<Row, Key>& table) {
    for (const Row& row : table) {
      ForEachKindedField(row, [&](std::string_view field, const auto& value, FieldKind kind) {
        FieldCheck{v, row, field, kind}(value);
      });
    }
  });
}

}  // namespace cfg::pack
