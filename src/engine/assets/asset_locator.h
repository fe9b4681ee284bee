// Finds the files that a key stands for. A key is an asset's address, its GUID or one of its labels.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_index.h"

namespace Engine {

struct AssetLocation {
  std::string primaryKey;      // the address
  std::string internalId;      // the path or URL that it is loaded from
  bool isContentPack = false;  // true for a file that comes from the content server
};

class AssetLocator {
 public:
  void Add(const AssetFile& file, bool isContentPack, const std::vector<std::string>& labels = {});

  // In the order they were added.
  const std::vector<std::string>& Keys() const { return keys_; }
  std::vector<AssetLocation> Locate(std::string_view key) const;

 private:
  std::vector<std::string> keys_;
  std::map<std::string, std::vector<AssetLocation>, std::less<>> locations_;
};

// The file's top folder is a label too. Its GUID follows from its name, so it is the same in every build.
std::vector<std::string> KeysOf(const AssetFile& file, const std::vector<std::string>& labels = {});

// 32 hexadecimal digits, bare or with the four usual hyphens.
bool IsGuid(std::string_view key);

// The address of the asset that has the GUID `key`; any other key is its own address.
std::string AddressOfKey(const std::string& key);

// The locator of the files in use, which include those downloaded so far.
AssetLocator LocalLocator();

}  // namespace Engine
