// Newer assets from a content server. A downloaded file takes the place of the built-in one of its name, and is used
// only while it matches the digest in the catalogue.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/asset_locator.h"

namespace Engine {

struct DownloadStatus {
  float Fraction() const { return totalBytes > 0 ? static_cast<float>(downloadedBytes) / totalBytes : 1; }

  LoadStatus status = LoadStatus::Running;
  int64_t totalBytes = 0;
  int64_t downloadedBytes = 0;
};

namespace RemoteContent {

// Empty at first: there is no server, and nothing here waits or touches the network.
void SetCatalogUrl(std::string url);

// Holds the copy of the catalogue. The downloads are kept elsewhere.
std::filesystem::path CacheFolder();

// Takes up the cached catalogue, if there is one.
void Initialize();

// Whether the server has a sound catalogue other than the one in use. A failure is a warning and answers false.
Task<bool> CheckForCatalogUpdate();

// Puts the catalogue that the check found to use, and gives its locator.
AssetLocator UpdateCatalog();

// Of the local files, then of the catalogue.
std::vector<AssetLocator> Locators();

int64_t GetDownloadSize(const std::vector<std::string>& keys);

// Fetches what the keys need, each file once. It stops at the first failure and keeps the files it has.
std::shared_ptr<const DownloadStatus> Download(const std::vector<std::string>& keys);

}  // namespace RemoteContent
}  // namespace Engine
