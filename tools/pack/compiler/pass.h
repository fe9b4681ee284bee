// One reading of all the source, with the labels that the reading before it found.
#pragma once

#include <string>
#include <vector>

#include "pack/compiler/table_writers.h"

namespace cfg::pack {

class Pass {
 public:
  Pass(Labels known_labels, Draft& draft);

  void Run(const std::vector<DataNode>& files);

 private:
  // What holds for all files, wherever it stands: `define` and `replace`.
  void ReadPreamble(const DataNode& section);
  void ReadSection(const DataNode& section);
  const TableWriter& WriterOf(const std::string& table) const;

  Draft& draft_;
  TableWriters writers_;
  Globals globals_;
  const Scope root_{globals_};
  const std::string no_row_;
  const Reader reader_{root_, no_row_, draft_.problems};
};

}  // namespace cfg::pack
