/*
 * Turns the JSON text of a catalogue into checked entries; one bad entry throws and so rejects the
 * whole text.
 */
#include "engine/assets/catalog.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr size_t kDigestDigits = 64;
constexpr uint64_t kLargestFile = uint64_t{1} << 30;

CatalogEntry ParseEntry(const nlohmann::json& source) {
  // A missing file, digest or size throws, while missing labels just give an empty list.
  CatalogEntry entry{.file = source.at("file").get<std::string>(),
                     .sha256 = source.at("sha256").get<std::string>(),
                     .labels = source.value("labels", std::vector<std::string>())};
  // The digest names the file on disk, so it may hold nothing but digits.
  if (entry.sha256.size() != kDigestDigits || entry.sha256.find_first_not_of("0123456789abcdef") != std::string::npos) {
    throw std::runtime_error(fmt::format("'{}' has no SHA-256 digest", entry.file));
  }
  const nlohmann::json& size = source.at("size");
  // Negative and fractional sizes fail the first test. The bound then keeps the value well inside
  // int64_t, so the conversion below cannot overflow.
  if (!size.is_number_unsigned() || size.get<uint64_t>() > kLargestFile) {
    throw std::runtime_error(fmt::format("'{}' has no usable size", entry.file));
  }
  entry.size = size.get<int64_t>();
  return entry;
}

}  // namespace

std::vector<CatalogEntry> ParseCatalog(std::string_view json) {
  const auto document = nlohmann::json::parse(json);
  std::vector<CatalogEntry> entries;
  for (const nlohmann::json& entry : document.at("files")) entries.push_back(ParseEntry(entry));
  return entries;
}

}  // namespace Engine
