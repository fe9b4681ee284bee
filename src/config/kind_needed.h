// A reader that relies on what a number of the pack does, such as a wait that must pass or a factor that must not
// wipe out what it scales, says so where it reads it. Its build then fails where the row declares the field of a
// weaker kind, one whose check would let through a value that the reader cannot take:
//
//   return waited >= MORVATH_TAKE_AS(Period, *pool->Cfg, FreeRecoverTime);
#pragma once

#include <type_traits>

#include "config/field_kind.h"

namespace cfg {

// Whether every value that the pack's check lets a field of kind `declared` take is one that `needed` takes too.
constexpr bool Satisfies(FieldKind declared, FieldKind needed) {
  for (const double value : {-1.0, 0.0, 1.0}) {
    if (Admits(declared, value) && !Admits(needed, value)) return false;
  }
  return true;
}

// Whether the row declares the field of a kind that a reader needing `needed` can take.
template <typename Row>
constexpr bool Gives(std::string_view field, FieldKind needed) {
  const std::optional<FieldKind> declared = KindOf<Row>(field);
  return declared && Satisfies(*declared, needed);
}

}  // namespace cfg

// `row.Field`, which the reader needs to be of the kind `Kind` (one of cfg::FieldKind's names).
#define MORVATH_TAKE_AS(Kind, row, Field)                                                                  \
  ([](const auto& taken) -> const auto& {                                                                  \
    static_assert(::cfg::Gives<std::remove_cvref_t<decltype(taken)>>(#Field, ::cfg::FieldKind::Kind),      \
                  "its row declares " #Field " of a kind weaker than " #Kind ", which this reader needs"); \
    return taken.Field;                                                                                    \
  }(row))
