// What the resource manager's operations take: an address, or a reference to one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/namespace.h"

namespace Tavix {

// An asset named by its GUID.
struct AssetReference {
  bool RuntimeKeyIsValid() const;
  std::string ToString() const { return "[" + RuntimeKey + "]"; }

  std::string RuntimeKey;
};

class InvalidKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct AssetKey {
  AssetKey(std::string address) : text(std::move(address)) {}
  AssetKey(std::string_view address) : text(address) {}
  AssetKey(const char* address) : text(address) {}
  // Throws InvalidKeyError unless the reference's key is valid.
  AssetKey(const AssetReference& reference);

  std::string text;
};

namespace ResManager {

void CheckRuntimeKey(const AssetReference& reference);
// Whether the key is a GUID.
bool CheckRuntimeKey(std::string_view key);

}  // namespace ResManager
}  // namespace Tavix
