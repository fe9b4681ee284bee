// Whatever the bytes, loading either fails with ConfigFormatError or gives tables that can be printed, written again
// and checked for broken links as the game does before it starts.
#include <cstdint>
#include <cstdlib>

#include "config/encoding/config_format_error.h"
#include "config/encoding/config_pack.h"
#include "config/hand_written_pack.h"
#include "config/links.h"
#include "config/text_form.h"
#include "pack/encoder.h"

namespace cfg {
namespace {

// Chance would never find 121 entry names, so the first byte picks a table and the rest is that table's blob. A byte
// beyond the tables makes the rest a whole pack.
std::string PackFrom(std::string_view input) {
  static const Blobs kEmpty = WithEmptyTables({});
  const std::size_t table = static_cast<std::uint8_t>(input.front());
  input.remove_prefix(1);
  if (table >= kEmpty.size()) return std::string(input);
  Blobs blobs = kEmpty;
  std::next(blobs.begin(), table)->second = input;
  return PackOf(blobs);
}

void Exercise(std::string_view input) {
  Tables tables;
  try {
    tables.Load(Tavix::ConfigPack(PackFrom(input)));
  } catch (const Tavix::ConfigFormatError&) {
    return;
  }
  ForEachTable(tables, [](const TableName&, const auto& table) { ToString(table.DataList); });
  try {
    RequireLinks(tables);
  } catch (const BrokenLinksError&) {
  }
  const std::string written = pack::WritePack(tables);
  Tables again;
  again.Load(Tavix::ConfigPack(written));
  if (pack::WritePack(again) != written) std::abort();
}

}  // namespace
}  // namespace cfg

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0) cfg::Exercise({reinterpret_cast<const char*>(data), size});
  return 0;
}
