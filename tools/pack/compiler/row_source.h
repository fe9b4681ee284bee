// The entries of one row as written, with the defaults of its groups filled in. Each is taken once; what is left over
// in the end is a mistake.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "pack/compiler/scope.h"

namespace cfg::pack {

class RowSource {
 public:
  // An entry of `defaults` counts unless the row, or an earlier default, has its key.
  explicit RowSource(const DataNode& node, const std::vector<const DataNode*>& defaults = {});

  const DataNode& Node() const { return *node_; }
  bool Has(std::string_view key) const;
  // Removes the entry and returns it, or null.
  const DataNode* Take(std::string_view key);
  std::vector<const DataNode*> TakeRest() { return std::exchange(entries_, {}); }

 private:
  const DataNode* node_;
  std::vector<const DataNode*> entries_;
};

}  // namespace cfg::pack
