// The one place where the compiler meets each table's own row type.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "pack/compiler/draft.h"
#include "pack/compiler/row_source.h"

namespace cfg::pack {

struct TableWriter {
  RowVisitor add_row;
  std::function<void()> clear;
  // Reports repeated keys and makes the rows findable.
  std::function<void()> finish;
};

using TableWriters = std::map<std::string_view, TableWriter>;

// By table name. They write into `draft`, which must outlive them.
TableWriters MakeTableWriters(Draft& draft);

}  // namespace cfg::pack
