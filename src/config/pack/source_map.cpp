#include "config/pack/source_map.h"

#include <algorithm>
#include <charconv>

namespace cfg::pack {
namespace {

// A field is a key of the row, or a path into its records such as "StepList[2].ClickTarget". Answers the deepest node
// of the path that the source holds, or null.
const Engine::DataNode* FindField(const Engine::DataNode& row, std::string_view path) {
  const Engine::DataNode* found = nullptr;
  for (const Engine::DataNode* at = &row; at && !path.empty();) {
    const std::string_view step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    const std::size_t bracket = step.find('[');
    at = at->Find(step.substr(0, bracket));
    std::size_t index = 0;
    if (at && bracket != step.npos && at->IsList()) {
      std::from_chars(step.data() + bracket + 1, step.data() + step.size(), index);
      at = index < at->children.size() ? &at->children[index] : nullptr;
    }
    if (at) found = at;
  }
  return found;
}

}  // namespace

void SourceMap::Record(std::string_view table, std::size_t position, const Engine::DataNode& node) {
  auto& rows = rows_[table];
  if (rows.size() <= position) rows.resize(position + 1);
  rows[position] = &node;
}

void SourceMap::Locate(std::string_view table, std::size_t position, Problem& problem) const {
  const auto rows = rows_.find(table);
  if (rows == rows_.end() || position >= rows->second.size() || !rows->second[position]) return;
  const Engine::DataNode& row = *rows->second[position];
  const Engine::DataNode* field = FindField(row, problem.field);
  problem.file = *row.file;
  problem.line = (field ? *field : row).line;
}

}  // namespace cfg::pack
