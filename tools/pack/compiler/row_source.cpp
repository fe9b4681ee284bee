/*
 * Gathers a row's entries by pointer and hands each out once, by key; the nodes must outlive it.
 */
#include "pack/compiler/row_source.h"

#include <algorithm>

#include "pack/compiler/evaluator.h"

namespace cfg::pack {

RowSource::RowSource(const DataNode& node, const std::vector<const DataNode*>& defaults) : node_(&node) {
  for (const DataNode& entry : EntriesOf(node)) entries_.push_back(&entry);
  for (const DataNode* entry : defaults) {
    // Has also sees defaults added earlier in this loop, so the first default listed for a key
    // wins.
    if (!Has(entry->key)) entries_.push_back(entry);
  }
}

bool RowSource::Has(std::string_view key) const {
  return std::ranges::find(entries_, key, &DataNode::key) != entries_.end();
}

const DataNode* RowSource::Take(std::string_view key) {
  const auto found = std::ranges::find(entries_, key, &DataNode::key);
  if (found == entries_.end()) return nullptr;
  const DataNode* entry = *found;
  entries_.erase(found);
  return entry;
}

}  // namespace cfg::pack
