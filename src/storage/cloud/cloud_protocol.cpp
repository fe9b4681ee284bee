/*
 * Converts reward lists to text and back, as `id,count` entries joined by `|`: 5 of item 3 and 2
 * of item 7 make `3,5|7,2`.
 */
#include "storage/cloud/cloud_protocol.h"

#include "engine/format/parse.h"
#include "engine/format/text.h"
#include "framework/namespace.h"

namespace Tavix {

std::string RewardsInfo::ListToString(const std::vector<RewardsInfo>& list) {
  std::string text;
  for (const auto& [id, count] : list) text += fmt::format("{}{},{}", text.empty() ? "" : "|", id, count);
  return text;
}

std::vector<RewardsInfo> RewardsInfo::StringToList(std::string_view text) {
  std::vector<RewardsInfo> list;
  // An empty list is written as empty text, so it must read back as one.
  if (text.empty()) return list;
  for (const std::string& entry : Split(text, '|')) {
    const std::vector<std::string> parts = Split(entry, ',');
    // One malformed entry throws away the whole list.
    if (parts.size() != 2) throw FormatError(fmt::format("'{}' is not an item with a count", entry));
    list.push_back({Parse<int>(parts[0]), Parse<std::int64_t>(parts[1])});
  }
  return list;
}

}  // namespace Tavix
