/*
 * Builds a table from keys to file locations, in which one key can stand for many files. Add files
 * each location under all the keys that KeysOf derives, and AddressOfKey uses such a table of the
 * local files to turn a GUID back into an address.
 */
#include "engine/assets/asset_locator.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/digest.h"

namespace Engine {
namespace {

constexpr size_t kGuidDigits = 32;

}  // namespace

void AssetLocator::Add(const AssetFile& file, bool isContentPack, const std::vector<std::string>& labels) {
  // A layout is part of its sprite, not an asset, but it must be downloaded with the rest of the art.
  if (file.name.ends_with(".layout") && !isContentPack) return;
  const AssetLocation location{std::string(file.Address()), file.path.string(), isContentPack};
  for (const std::string& key : KeysOf(file, labels)) {
    // A label shared by several files is listed once, while its locations pile up in the order
    // added.
    if (!locations_.contains(key)) keys_.push_back(key);
    locations_[key].push_back(location);
  }
}

std::vector<AssetLocation> AssetLocator::Locate(std::string_view key) const {
  const auto found = locations_.find(key);
  return found == locations_.end() ? std::vector<AssetLocation>() : found->second;
}

std::vector<std::string> KeysOf(const AssetFile& file, const std::vector<std::string>& labels) {
  // The GUID is the first 32 of the 64 digits of the name's SHA-256. The name includes folder and
  // extension, so moving or renaming a file changes it.
  std::vector<std::string> keys = {std::string(file.Address()), Sha256Hex(file.name).substr(0, kGuidDigits)};
  if (!file.Folder().empty()) keys.emplace_back(file.Folder());
  keys.insert(keys.end(), labels.begin(), labels.end());
  return keys;
}

bool IsGuid(std::string_view key) {
  constexpr std::string_view kHyphenated = "00000000-0000-0000-0000-000000000000";
  // Taken as unsigned char because isxdigit is undefined for negative values.
  const auto isDigit = [](unsigned char letter) { return std::isxdigit(letter) != 0; };
  if (key.size() == kGuidDigits) return std::ranges::all_of(key, isDigit);
  return std::ranges::equal(key, kHyphenated,
                            [&](char letter, char form) { return form == '-' ? letter == '-' : isDigit(letter); });
}

std::string AddressOfKey(const std::string& key) {
  if (!IsGuid(key)) return key;
  // Builds the whole table anew, hashing every file's name, so a GUID costs far more than an
  // address.
  const std::vector<AssetLocation> locations = LocalLocator().Locate(key);
  return locations.empty() ? key : locations.front().primaryKey;
}

// A snapshot: files indexed later are not in it. Layouts are left out, as nothing here counts as a
// content pack.
AssetLocator LocalLocator() {
  AssetLocator locator;
  for (const AssetFile& file : Assets::Index().FilesUnder("")) locator.Add(file, false);
  return locator;
}

}  // namespace Engine
