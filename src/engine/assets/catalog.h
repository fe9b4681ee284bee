// The list of files that a content server offers. docs/assets.md gives its JSON form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct CatalogEntry {
  std::string file;  // its name in the data folder; never used as a path
  int64_t size = 0;
  std::string sha256;
  std::vector<std::string> labels;
};

// Throws when the text is no catalogue.
std::vector<CatalogEntry> ParseCatalog(std::string_view json);

}  // namespace Engine
