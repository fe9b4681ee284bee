#include "config/encoding/config_pack.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/encoding/config_format_error.h"

namespace Tavix {
namespace {

std::size_t ReadNameLength(ConfigBuffer& pack) {
  constexpr int kMostBytes = 5;
  std::uint64_t length = 0;
  for (int i = 0; i < kMostBytes; ++i) {
    const std::uint8_t byte = pack.ReadByte();
    length |= std::uint64_t{byte & 0x7FU} << (7 * i);
    if (byte < 0x80) return length;
  }
  throw ConfigFormatError("the length of its name does not end");
}

// Table names are short and plain; the bytes of a file that is no pack are not worth repeating.
std::string NameOf(std::string_view name) {
  constexpr std::size_t kLongestShown = 64;
  const bool isPlain =
      name.size() <= kLongestShown && std::ranges::all_of(name, [](char c) { return c >= 0x20 && c < 0x7F; });
  return isPlain ? fmt::format("{:?}", name) : std::string("an entry whose name is no text");
}

}  // namespace

ConfigPack::ConfigPack(std::string_view bytes) {
  constexpr std::size_t kHeaderSize = 8;
  if (bytes.size() < kHeaderSize) throw NotAPackError("it is no table pack: it ends inside its header");
  ConfigBuffer pack(bytes);
  const int count = pack.ReadFixed32();
  pack.ReadFixed32();  // Reserved.
  for (int i = 0; i < count; ++i) {
    try {
      ReadEntry(pack);
    } catch (const ConfigFormatError& error) {
      // A pack that is cut short keeps what it has of its last entry, so a list of entries that does not hold together
      // is no pack's.
      throw NotAPackError(fmt::format("it is no table pack: entry {} of {}: {}", i + 1, count, error.what()));
    }
  }
}

bool ConfigPack::Has(std::string_view name) const {
  return entries_.contains(name);
}

ConfigBuffer ConfigPack::LoadConfigBuffer(std::string_view name) const {
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) throw ConfigFormatError(fmt::format("entry \"{}\" is missing", name));
  return ConfigBuffer(entry->second);
}

void ConfigPack::ReadEntry(ConfigBuffer& pack) {
  const std::string_view name = pack.ReadBytes(ReadNameLength(pack));
  const int length = pack.ReadFixed32();
  if (length < 0) throw ConfigFormatError(fmt::format("{} has a negative length", NameOf(name)));
  const std::string_view blob = pack.ReadBytes(std::min(static_cast<std::size_t>(length), pack.BytesLeft()));
  if (!entries_.emplace(name, blob).second) throw ConfigFormatError(fmt::format("{} occurs twice", NameOf(name)));
}

}  // namespace Tavix
