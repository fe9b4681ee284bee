// The resource manager's content updates, and its loading by label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/asset_locator.h"
#include "framework/namespace.h"

namespace Tavix::ResManager {

struct UpdateCheck {
  bool needsDownload = false;
  std::string sizeText;  // in MB
  std::vector<std::string> keys;
};

// Answers at once that there is nothing unless RemoteContent::SetCatalogUrl has named a server.
Task<UpdateCheck> CheckUpdate();
Task<int64_t> GetDownloadSize(std::vector<std::string> keys);
// Answers whether everything arrived. After a failure, calling it again fetches what is still missing.
Task<bool> DownloadAssets(std::vector<std::string> keys, bool showPercent);

// Assign to these. The progress is a fraction and its text, once a frame.
Action<float, std::string>& ProgressEvent();
Action<bool>& CompletionEvent();

void DeleteCatalogCache();
// "1.50"
std::string ByteToM(int64_t bytes);

// Gives a handle for each asset of the label. The assets are tracked under their GUIDs.
Task<std::vector<AssetHandle<>>> LoadAssetsByLabelAsync(std::string label);
void UnloadByLabel(const std::string& label);

// The GUID keys of those locations.
std::vector<std::string> GetKeysFromLocations(const std::vector<AssetLocation>& locations);
// Succeeds when the key has exactly one location.
bool TryGetKeyLocationID(const AssetLocator& locator, const std::string& key, std::string& id);
// For a content pack, the copy in the data folder's "Bundles" if there is one; otherwise the location's own id.
std::string ResolveLocationPath(const AssetLocation& location);

}  // namespace Tavix::ResManager
