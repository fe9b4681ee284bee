// The ids by which a stored life names rows of the tables. Each share says, of every one of its fields, which rows it
// names, if any, and reading the share checks each id against its table, so that no continued life goes on with a
// talent, a soul or a plot that the tables lack:
//
//   struct LifeShare {
//     int idCharacter = 0;
//     std::vector<int> listTalent;
//     int stone = 0;
//     MORVATH_FIELDS(idCharacter, listTalent, stone)
//     static constexpr auto kRows = DeclareRows("stone", Names("idCharacter", kCharacters).OrNone(0),
//                                               Names("listTalent", kTalents));
//   };
//
// A share that leaves a field out of both lists does not build. A field that holds records is checked by the records'
// own lists, wherever it stands.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "storage/json/json_codec.h"

namespace Tavix {

// A stored life that decodes, yet names what the tables the game now runs on lack, such as after a start with another
// pack. `Reason` says which, in the player's words.
class LifeMisfitError : public std::runtime_error {
 public:
  LifeMisfitError(const std::string& what, std::string reason) : std::runtime_error(what), reason_(std::move(reason)) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// A table whose rows a stored life names, as the player calls them ("天赋"), and whether it has a row.
struct RowTable {
  std::string_view noun;
  bool (*holds)(int id) = nullptr;
};

// Where in a field its ids stand.
enum class IdsIn {
  Whole,   // the field itself, or each element of a list
  Keys,    // each key of a map
  Values,  // each value of a map, or each element of the lists that are its values
};

struct NamedRows {
  std::string_view field;
  RowTable table;
  IdsIn in = IdsIn::Whole;
  std::optional<int> none;  // an id that stands for no row, such as an empty slot

  constexpr NamedRows OrNone(int id) const {
    NamedRows named = *this;
    named.none = id;
    return named;
  }
};

constexpr NamedRows Names(std::string_view field, RowTable table) {
  return {.field = field, .table = table};
}
constexpr NamedRows NamesByKeys(std::string_view field, RowTable table) {
  return {.field = field, .table = table, .in = IdsIn::Keys};
}
constexpr NamedRows NamesByValues(std::string_view field, RowTable table) {
  return {.field = field, .table = table, .in = IdsIn::Values};
}

template <size_t Count>
struct StoredRows {
  std::string_view plain;  // the fields that name no row, parted by spaces
  std::array<NamedRows, Count> named;

  constexpr bool Declares(std::string_view field) const {
    bool found = false;
    for (const NamedRows& rows : named) found = found || rows.field == field;
    std::string_view names = plain;
    while (!found && !names.empty()) {
      const size_t end = names.find(' ');
      found = names.substr(0, end) == field;
      names.remove_prefix(end == std::string_view::npos ? names.size() : end + 1);
    }
    return found;
  }
};

template <class... Named>
constexpr auto DeclareRows(std::string_view plain, Named... named) {
  return StoredRows<sizeof...(Named)>{plain, {named...}};
}

// For a field that one part reads by its name.
inline constexpr struct NamesNoRow {
} kNamesNoRow;

namespace StoredRowsDetail {

// Empty when the record declares every one of its fields.
template <Record T>
constexpr std::string_view UndeclaredField() {
  if constexpr (!requires { T::kRows; }) {
    return "kRows";
  } else {
    std::string_view list = T::FieldNameList();
    while (!list.empty()) {
      const std::string_view name = Engine::Detail::TakeName(list);
      if (!T::kRows.Declares(name)) return name;
    }
    return {};
  }
}

void Refuse(const NamedRows& named, int id);

inline void CheckId(const NamedRows& named, int id) {
  if (named.none == id || named.table.holds(id)) return;
  Refuse(named, id);
}

template <class T>
void CheckIds(const T& value, const NamedRows& named, IdsIn in);

template <class T>
void CheckRecords(const T& value);

template <Record T>
void CheckRows(const T& record) {
  static_assert(UndeclaredField<T>().empty(),
                "a record of the stored life says of each of its fields which rows it names (kRows)");
  ForEachField(record, [](std::string_view name, const auto& value) {
    for (const NamedRows& named : T::kRows.named) {
      if (named.field == name) CheckIds(value, named, named.in);
    }
    CheckRecords(value);
  });
}

template <class T>
void CheckRecords(const T& value) {
  if constexpr (Record<T>) {
    CheckRows(value);
  } else if constexpr (!Json::HoldsRecords<T>()) {
    return;
  } else if constexpr (Json::Optional<T>) {
    if (value) CheckRecords(*value);
  } else if constexpr (Json::Map<T>) {
    for (const auto& [key, element] : value) CheckRecords(element);
  } else {
    for (const auto& element : value) CheckRecords(element);
  }
}

[[noreturn]] void Misdeclared(const NamedRows& named);

template <class T>
void CheckIds(const T& value, const NamedRows& named, IdsIn in) {
  if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::same_as<T, bool>)) {
    if (in != IdsIn::Whole) Misdeclared(named);
    CheckId(named, static_cast<int>(value));
  } else if constexpr (Json::Optional<T>) {
    if (value) CheckIds(*value, named, in);
  } else if constexpr (Json::Map<T>) {
    if (in == IdsIn::Whole) Misdeclared(named);
    for (const auto& [key, element] : value) {
      if (in == IdsIn::Values) {
        CheckIds(element, named, IdsIn::Whole);
      } else if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(key)>> ||
                           std::is_integral_v<std::remove_cvref_t<decltype(key)>>) {
        CheckId(named, static_cast<int>(key));
      } else {
        Misdeclared(named);
      }
    }
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    if (in != IdsIn::Whole) Misdeclared(named);
    for (const auto& element : value) CheckIds(element, named, IdsIn::Whole);
  } else {
    Misdeclared(named);
  }
}

}  // namespace StoredRowsDetail

// Throws LifeMisfitError for the first id of the record, or of the records inside it, that names a row its table lacks.
template <Record T>
void CheckStoredRows(const T& record) {
  StoredRowsDetail::CheckRows(record);
}

}  // namespace Tavix
