// A pack split into its named entries, one for each table. It refers to the pack's bytes and does not own them.
//
// Layout, with little-endian words: entry count, a reserved word, then for each entry the name's length (LEB128),
// the name, the blob's length (a word) and the blob.
#pragma once

#include <map>
#include <string_view>

#include "config/encoding/config_buffer.h"

namespace Tavix {

class ConfigPack {
 public:
  // A file given as a pack is read only up to this: the game's own is a megabyte, and a pack of a hundred thousand
  // plots is some tens.
  static constexpr std::size_t kMostBytes = std::size_t{256} << 20;

  // Throws NotAPackError. A pack that ends inside its last blob keeps as much of the blob as there is.
  explicit ConfigPack(std::string_view bytes);

  bool Has(std::string_view name) const;
  // A new cursor over the named entry. Throws ConfigFormatError if there is none.
  ConfigBuffer LoadConfigBuffer(std::string_view name) const;

 private:
  void ReadEntry(ConfigBuffer& pack);

  std::map<std::string_view, std::string_view> entries_;
};

}  // namespace Tavix
