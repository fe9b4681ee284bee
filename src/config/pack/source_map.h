// Remembers where in the source each compiled row was written.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "config/pack/problems.h"
#include "engine/core/data_node.h"

namespace cfg::pack {

class SourceMap {
 public:
  // `table` and `node` must outlive this map.
  void Record(std::string_view table, std::size_t position, const Engine::DataNode& node);

  // Sets the problem's file and line: that of its field, or else of the row. Leaves them if the row has no source. A
  // field inside a record of the row is named by its path, "StepList[2].ClickTarget".
  void Locate(std::string_view table, std::size_t position, Problem& problem) const;

 private:
  std::map<std::string_view, std::vector<const Engine::DataNode*>> rows_;
};

}  // namespace cfg::pack
