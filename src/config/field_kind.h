// What a number of the pack does, which decides the signs it may take. Each record gives the kind of each of its
// numbers beside its field list, so that the pack's check holds every value to what the game does with it:
//
//   struct ItemPowerCfg {
//     int ID = 0;
//     int PowerNum = 0;
//     int ItemID = 0;
//     MORVATH_FIELDS(ID, PowerNum, ItemID)
//     MORVATH_KINDS({kind::Amount, "PowerNum"}, {kind::Free, "ItemID"})
//   };
//
// A table's key, its first field, needs no kind. A list or a point takes the kind of its field for each element.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cfg {

enum class FieldKind {
  Free,    // names something, places something, or may go either way: an id, a position, a bonus that may be a loss
  Amount,  // gives, restores, costs, counts or bounds something: 0 or more
  Weight,  // a share of a draw: 0 or more, and 0 is never drawn
  Factor,  // scales something: above 0
  Period,  // a length of time, or of a cycle that comes round again: above 0
};

namespace kind {
using enum FieldKind;
}

// Fields of one kind, their names parted by spaces.
struct KindedFields {
  FieldKind kind;
  std::string_view names;
};

template <typename T>
concept Kinded = requires { T::FieldKindList(); };

// Calls visit(name) for each name of the list.
template <typename Visitor>
constexpr void ForEachKindedName(std::string_view names, Visitor&& visit) {
  while (!names.empty()) {
    const auto end = names.find(' ');
    if (end != 0) visit(names.substr(0, end));
    names.remove_prefix(end == std::string_view::npos ? names.size() : end + 1);
  }
}

// The kind that the record gives its field, if it gives one.
template <typename T>
constexpr std::optional<FieldKind> KindOf(std::string_view field) {
  std::optional<FieldKind> found;
  if constexpr (Kinded<T>) {
    for (const KindedFields& fields : T::FieldKindList()) {
      ForEachKindedName(fields.names, [&](std::string_view name) {
        if (name == field) found = fields.kind;
      });
    }
  }
  return found;
}

// Whether a value of that kind may take this value.
constexpr bool Admits(FieldKind kind, double value) {
  switch (kind) {
    case FieldKind::Amount:
    case FieldKind::Weight:
      return value >= 0;
    case FieldKind::Factor:
    case FieldKind::Period:
      return value > 0;
    case FieldKind::Free:
      break;
  }
  return true;
}

// Why a value that the kind does not admit is wrong, for the pack's check.
constexpr std::string_view Refusal(FieldKind kind) {
  switch (kind) {
    case FieldKind::Amount:
      return "gives, costs or counts something, so it must not be below 0";
    case FieldKind::Weight:
      return "is a share of a draw, so it must not be below 0";
    case FieldKind::Factor:
      return "scales something, so it must be above 0";
    case FieldKind::Period:
      return "is a length of time or of a cycle, so it must be above 0";
    case FieldKind::Free:
      break;
  }
  return "";
}

}  // namespace cfg

// Inside a record, after MORVATH_FIELDS: {kind::Amount, "A B"}, {kind::Free, "C"}.
#define MORVATH_KINDS(...)                                    \
  static constexpr auto FieldKindList() {                     \
    return std::to_array<::cfg::KindedFields>({__VA_ARGS__}); \
  }
