/*
 * Checks that references hold a GUID, so that making a key from a bad one throws before the key
 * can reach a load.
 */
#include "ui/resources/asset_key.h"

#include <fmt/format.h>

#include "engine/assets/asset_locator.h"

namespace Tavix {

bool AssetReference::RuntimeKeyIsValid() const {
  return IsGuid(RuntimeKey);
}

AssetKey::AssetKey(const AssetReference& reference) : text(reference.RuntimeKey) {
  ResManager::CheckRuntimeKey(reference);
}

// Throws, where the overload for a plain string only answers.
void ResManager::CheckRuntimeKey(const AssetReference& reference) {
  if (reference.RuntimeKeyIsValid()) return;
  throw InvalidKeyError(fmt::format("ResManager Error: RuntimeKey is not valid for '{}'.", reference.ToString()));
}

bool ResManager::CheckRuntimeKey(std::string_view key) {
  return IsGuid(key);
}

}  // namespace Tavix
