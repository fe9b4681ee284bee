// The resource manager's loading and unloading by label.

#include "engine/assets/remote_content.h"
#include "ui/resources/res_remote.h"
#include "ui/resources/res_tables.h"

namespace Tavix::ResManager {
namespace {

// A GUID and the internal id of its one location, which is what links a label's locations to the
// keys that assets are tracked under.
struct GuidKey {
  std::string key;
  std::string locationId;
};

// Leaves out a GUID that has no location or several in a locator. A GUID known to two locators
// appears twice, so callers must bear duplicates.
std::vector<GuidKey> GuidKeys() {
  std::vector<GuidKey> keys;
  for (const AssetLocator& locator : RemoteContent::Locators()) {
    for (const std::string& key : locator.Keys()) {
      if (std::string id; IsGuid(key) && TryGetKeyLocationID(locator, key, id)) keys.push_back({key, id});
    }
  }
  return keys;
}

// A downloaded file is known to two locators, and counts once.
std::vector<AssetLocation> LocationsOf(const std::string& label) {
  std::vector<AssetLocation> locations;
  std::set<std::string> seen;
  for (const AssetLocator& locator : RemoteContent::Locators()) {
    for (const AssetLocation& location : locator.Locate(label)) {
      if (seen.insert(location.internalId).second) locations.push_back(location);
    }
  }
  return locations;
}

}  // namespace

// Starts all the loads before it awaits the first, so they overlap. The handles come back in the
// order of the locations, including those of assets that have no GUID key.
Task<std::vector<AssetHandle<>>> LoadAssetsByLabelAsync(std::string label) {
  std::vector<AssetHandle<>> handles;
  HandleTable byLocation;
  for (const AssetLocation& location : LocationsOf(label)) {
    handles.push_back(byLocation[location.internalId] = Assets::LoadAsync<Object>(location.primaryKey));
  }

  ResTables& tables = ResTables::Get();
  HandleTable byKey;
  for (const auto& [key, locationId] : GuidKeys()) {
    if (byLocation.contains(locationId)) byKey[key] = byLocation[locationId];
  }
  // Entered before the first await, so that others who ask for these keys meanwhile share the
  // loads. An entry that is there already is kept.
  tables.loading.insert(byKey.begin(), byKey.end());

  for (const AssetHandle<>& handle : handles) co_await handle;

  for (const auto& [key, handle] : byKey) {
    tables.loading.erase(key);
    // A key that is already loaded keeps its earlier handle, and onAssetLoaded is not raised for
    // it.
    if (handle.IsValid() && tables.loaded.emplace(key, handle).second) tables.onAssetLoaded.Invoke(key, handle);
  }
  co_return handles;
}

void UnloadByLabel(const std::string& label) {
  // Also true of an empty label, since no character other than white space is found.
  if (label.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return Log::Error("Label cannot be empty.");
  std::vector<std::string> keys;
  // The keys are gathered in full before anything is unloaded, so an error here leaves all assets
  // as they were.
  try {
    keys = GetKeysFromLocations(LocationsOf(label));
  } catch (const std::exception&) {
    return Log::Error("Cannot Unload by label '{}'", label);
  }
  for (const std::string& key : keys) {
    // Unload warns about a key that is not tracked. The check also passes over the second copy of
    // a duplicate.
    if (IsLoaded(key) || IsLoading(key)) Unload(key);
  }
}

std::vector<std::string> GetKeysFromLocations(const std::vector<AssetLocation>& locations) {
  std::vector<std::string> keys;
  for (const auto& [key, locationId] : GuidKeys()) {
    if (std::ranges::count(locations, locationId, &AssetLocation::internalId) > 0) keys.push_back(key);
  }
  return keys;
}

// On failure the id is emptied, so no value from an earlier call is left in it: two locations give
// false and "".
bool TryGetKeyLocationID(const AssetLocator& locator, const std::string& key, std::string& id) {
  const std::vector<AssetLocation> locations = locator.Locate(key);
  id = locations.size() == 1 ? locations.front().internalId : "";
  return locations.size() == 1;
}

}  // namespace Tavix::ResManager
