#include "config/field_kind.h"

#include <gmock/gmock.h>

#include <set>
#include <typeindex>

#include "config/encoding/config_pack.h"
#include "config/kind_needed.h"
#include "config/pack/rules/rules.h"
#include "config/schema.h"
#include "support/tables/rule_findings.h"

namespace cfg {
namespace {

template <typename T>
concept Point = std::is_same_v<T, Engine::Vec2> || std::is_same_v<T, Vec3>;

template <typename T>
constexpr bool IsNumber() {
  if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
    return false;
  } else if constexpr (std::is_arithmetic_v<T> || Point<T>) {
    return true;
  } else if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>) {
    return IsNumber<std::ranges::range_value_t<T>>();
  } else {
    return false;
  }
}

// The record type that a field holds, alone or in a list, if it holds one.
template <typename T>
struct RecordIn {
  using type = void;
};
template <Engine::Record T>
  requires(!Point<T>)
struct RecordIn<T> {
  using type = T;
};
template <typename T>
  requires(std::ranges::range<T> && !std::is_same_v<T, std::string>)
struct RecordIn<T> {
  using type = typename RecordIn<std::ranges::range_value_t<T>>::type;
};

// Names each number of the record, and of the records in it, that has no kind, and each kind's name that is no field.
template <typename T>
void FindUnkinded(bool isRow, std::set<std::type_index>& seen, std::vector<std::string>& faults) {
  if (!seen.insert(typeid(T)).second) return;
  T record{};
  std::set<std::string_view> fields;
  bool isFirst = true;
  Engine::ForEachField(record, [&]<typename Value>(std::string_view name, Value&) {
    fields.insert(name);
    if constexpr (IsNumber<Value>()) {
      if (!(isRow && isFirst) && !KindOf<T>(name))
        faults.push_back(fmt::format("{}.{} has no kind", typeid(T).name(), name));
    } else if constexpr (!std::is_void_v<typename RecordIn<Value>::type>) {
      FindUnkinded<typename RecordIn<Value>::type>(false, seen, faults);
    }
    isFirst = false;
  });
  if constexpr (Kinded<T>) {
    for (const KindedFields& kinded : T::FieldKindList()) {
      ForEachKindedName(kinded.names, [&](std::string_view name) {
        if (!fields.contains(name)) faults.push_back(fmt::format("{} has no field {}", typeid(T).name(), name));
      });
    }
  }
}

// A new number is held to what it does only once its record says what that is.
TEST(FieldKind, EveryNumberOfEveryTableHasOne) {
  std::set<std::type_index> seen;
  std::vector<std::string> faults;
  Tables tables;
  ForEachTable(tables, [&]<typename Row, typename Key>(const TableName&, Table<Row, Key>&) {
    FindUnkinded<Row>(true, seen, faults);
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

// Sets every number of the kind, wherever it lies in the row, to `bad`. Returns whether there was one.
template <typename T>
bool Spoil(T& value, FieldKind kind, FieldKind spoiled, double bad) {
  if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
    return false;
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (kind == spoiled) value = static_cast<T>(bad);
    return kind == spoiled;
  } else if constexpr (Engine::Record<T>) {
    bool any = false;
    ForEachStoredField(value, [&](std::string_view name, auto& member) {
      any = Spoil(member, Point<T> ? kind : KindOf<T>(name).value_or(FieldKind::Free), spoiled, bad) || any;
    });
    return any;
  } else if constexpr (std::is_same_v<T, Engine::Vec2>) {
    const bool x = Spoil(value.x, kind, spoiled, bad);
    return Spoil(value.y, kind, spoiled, bad) || x;
  } else if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>) {
    bool any = false;
    for (auto& element : value) any = Spoil(element, kind, spoiled, bad) || any;
    return any;
  } else {
    return false;
  }
}

// Each kind against the signs it refuses and the one it takes, over every row of the default game: whatever field has
// the kind, its value is refused by that field's name, and a sign the kind takes is never refused.
TEST(FieldKind, TheCheckRefusesEveryNumberOfTheDefaultGameGivenASignItsKindForbids) {
  const struct {
    FieldKind kind;
    double value;
    bool refused;
  } cases[] = {
      {FieldKind::Amount, -1, true}, {FieldKind::Amount, 0, false}, {FieldKind::Weight, -100, true},
      {FieldKind::Weight, 0, false}, {FieldKind::Factor, 0, true},  {FieldKind::Factor, -0.5, true},
      {FieldKind::Period, 0, true},  {FieldKind::Period, -1, true}, {FieldKind::Free, -7, false},
  };
  for (const auto& [kind, value, refused] : cases) {
    Tables tables;
    tables.Load(Tavix::ConfigPack(pack::DefaultTables()));
    std::vector<std::pair<const void*, std::string>> spoiled;
    ForEachTable(tables, [&]<typename Row, typename Key>(const TableName&, Table<Row, Key>& table) {
      for (Row& row : table.DataList) {
        ForEachStoredField(row, [&](std::string_view field, auto& member) {
          if (Spoil(member, KindOf<Row>(field).value_or(FieldKind::Free), kind, value))
            spoiled.emplace_back(&row, std::string(field));
        });
      }
    });
    ASSERT_THAT(spoiled, testing::Not(testing::IsEmpty()));
    pack::Problems problems;
    const pack::SourceMap sources;
    pack::Validator validator(tables, sources, nullptr, problems);
    pack::CheckAll(validator);
    // The refusals of every kind, not only of this one: a value that its kind takes is refused by none of them.
    const auto isRefusal = [](std::string_view message) {
      return std::ranges::any_of(std::array{FieldKind::Amount, FieldKind::Weight, FieldKind::Factor, FieldKind::Period},
                                 [&](FieldKind any) { return message.ends_with(Refusal(any)); });
    };
    for (const auto& [row, field] : spoiled) {
      const std::string name = validator.NameOf(pack::Subject::At{row});
      const bool found = std::ranges::any_of(problems.All(), [&](const pack::Problem& problem) {
        return problem.row == name && problem.field == field && isRefusal(problem.message);
      });
      EXPECT_EQ(found, refused) << name << ", " << field << " = " << value;
    }
  }
}

struct Pilgrimage {
  int ID = 0;
  int Steps = 0;
  int Rest = 0;
  float Pace = 0;
  int Omen = 0;
  int Shift = 0;
  MORVATH_FIELDS(ID, Steps, Rest, Pace, Omen, Shift)
  MORVATH_KINDS({kind::Amount, "Steps"}, {kind::Period, "Rest"}, {kind::Factor, "Pace"}, {kind::Weight, "Omen"},
                {kind::Free, "Shift"})
};

// A reader that relies on a kind takes a field whose declared kind lets the check pass no value that it cannot take,
// and no other: a period declared as an amount would let 0 through.
TEST(FieldKind, AReaderTakesNoFieldDeclaredOfAKindThatAdmitsMore) {
  const struct {
    std::string_view field;
    FieldKind needed;
    bool taken;
  } cases[] = {
      {"Rest", FieldKind::Period, true},  {"Rest", FieldKind::Amount, true},   {"Rest", FieldKind::Free, true},
      {"Pace", FieldKind::Period, true},  {"Steps", FieldKind::Period, false}, {"Steps", FieldKind::Factor, false},
      {"Steps", FieldKind::Weight, true}, {"Omen", FieldKind::Amount, true},   {"Shift", FieldKind::Amount, false},
      {"Shift", FieldKind::Free, true},   {"ID", FieldKind::Free, false},      {"Pilgrims", FieldKind::Free, false},
  };
  for (const auto& [field, needed, taken] : cases) {
    EXPECT_EQ(Gives<Pilgrimage>(field, needed), taken) << field << " as " << static_cast<int>(needed);
  }
  const Pilgrimage pilgrimage{.Rest = 30};
  EXPECT_EQ(&MORVATH_TAKE_AS(Period, pilgrimage, Rest), &pilgrimage.Rest);
}

}  // namespace
}  // namespace cfg
