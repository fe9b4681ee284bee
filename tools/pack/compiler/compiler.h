// Compiles YAML source into tables. docs/writing-content.md describes the source.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/compiler/draft.h"

namespace cfg::pack {

class Compiler {
 public:
  // Every *.yaml below the folder, in path order. Throws if there is no such folder.
  void AddFolder(const std::filesystem::path& folder);
  void AddText(std::string_view yaml, std::string name);

  // With a `base` pack, the source patches it: a row changes the row that has its key, or else is added.
  // The result points into this compiler's source.
  Draft Compile(std::string_view base = {}) const;

 private:
  std::vector<DataNode> files_;
  std::vector<Problem> unreadable_;
};

}  // namespace cfg::pack
