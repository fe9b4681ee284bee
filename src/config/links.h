// The fields by which a row names a row of another table. The loader leaves a link to a missing row null, but the
// game reads most links without a test, so it refuses such a pack before it starts, and the pack compiler reports the
// same links from the same list.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "config/tables.h"

namespace cfg {

// One field of one row that names a row. A list of ids is one link for each of its ids.
struct Link {
  std::string_view table;  // that holds the row: "Consumable"
  const void* row;         // the row itself, among its table's rows
  std::string_view field;  // "ItemID"
  std::variant<const int*, const std::string*> id;
  std::string_view target;  // the table it names a row of: "Item", or "plot" for any story or dungeon table
  bool holds;               // whether the target has that row
  std::string (*key_of)(const void* row);

  // "Consumable 4001"
  std::string RowName() const;
  // "99 names no row of Item"
  std::string Problem() const;
  // "Consumable 4001, ItemID: 99 names no row of Item"
  std::string ToString() const;
};

// Calls visit for every link of every row, table by table in load order.
void ForEachLink(const Tables& tables, const std::function<void(const Link&)>& visit);

// A pack whose rows name rows that are not there. The text is one line, fit to show.
struct BrokenLinksError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws BrokenLinksError, naming the first broken link and counting them all.
void RequireLinks(const Tables& tables);

}  // namespace cfg
