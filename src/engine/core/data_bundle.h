// Parsed data files packed together when the data is built. Reading a tree back is many times quicker than parsing its
// YAML again, and each tree is kept with the fingerprint of its text, so that a file changed since is parsed afresh.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/data_node.h"

namespace Engine {

class DataBundle {
 public:
  // The file name under which the bundle stands in the data folder.
  static constexpr std::string_view kFileName = "data_trees.bin";
  // Begins every bundle, and changes with the packed form.
  static constexpr std::string_view kFormat = "morvath-trees 1\n";

  // From pairs of a file's name and its text. A text that does not parse is left out, so that reading that file gives
  // its error as before.
  static std::string Pack(const std::vector<std::pair<std::string, std::string>>& files);

  // Holds nothing when the bytes are not a whole bundle.
  explicit DataBundle(std::string bytes);
  // A bundle holds every tree of the game's data: it is shared, never copied.
  DataBundle(const DataBundle&) = delete;
  DataBundle& operator=(const DataBundle&) = delete;
  DataBundle(DataBundle&&) = default;
  DataBundle& operator=(DataBundle&&) = default;

  // The tree of the named file, if it was packed from exactly this text.
  std::optional<DataNode> Find(const std::string& name, std::string_view text) const;

 private:
  // Where the tree lies in the bytes, so that moving the bundle, whose bytes may then move, leaves it right.
  struct Entry {
    uint64_t fingerprint = 0;
    size_t at = 0;
    size_t size = 0;
  };

  std::string bytes_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Engine
