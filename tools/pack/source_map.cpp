/*
 * Remembers which source node each table row came from, so that a problem can be given a file and
 * a line. It holds bare pointers, so the nodes must outlive it.
 */
#include "pack/source_map.h"

namespace cfg::pack {

void SourceMap::Record(std::string_view table, std::size_t position, const Engine::DataNode& node) {
  auto& rows = rows_[table];
  // Positions skipped so far stay null, and Locate then leaves the problem as it was.
  if (rows.size() <= position) rows.resize(position + 1);
  rows[position] = &node;
}

void SourceMap::Locate(std::string_view table, std::size_t position, Problem& problem) const {
  const auto rows = rows_.find(table);
  if (rows == rows_.end() || position >= rows->second.size() || !rows->second[position]) return;
  const Engine::DataNode& row = *rows->second[position];
  // If the row does not spell out the field, the problem gets the line of the row itself.
  const Engine::DataNode* field = row.Find(problem.field);
  problem.file = *row.file;
  problem.line = (field ? *field : row).line;
}

}  // namespace cfg::pack
