// Turns an authored template node into a plain one: parts used, parameters and constants put in, conditions decided.
#pragma once

#include <optional>

#include "engine/templates/part_library.h"

namespace Engine {

class TemplateExpander {
 public:
  explicit TemplateExpander(const PartLibrary& library) : library_(library) {}

  // Fails when the node's own condition leaves nothing.
  DataNode Expand(const DataNode& node);

 private:
  std::optional<DataNode> ExpandNode(DataNode node, int depth, bool isPartRoot);
  std::vector<DataNode> ExpandChildren(const DataNode& list, int depth);
  DataNode ExpandPart(const DataNode& use, DataNode& site, int depth);
  void PassInheritedArguments(DataNode& site, DataNode& body, int depth);
  DataNode Substitute(const DataNode& node, const DataNode& arguments, int depth);
  DataNode SubstituteText(const DataNode& node, const DataNode& arguments, int depth);
  DataNode Lookup(const DataNode& at, std::string_view name, const DataNode& arguments, int depth);
  void Spend(const DataNode& at, int depth, size_t amount);

  const PartLibrary& library_;
  size_t spent_ = 0;
};

}  // namespace Engine
