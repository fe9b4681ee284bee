// Loads assets by address and type from the data folder. docs/assets.md lists the addresses.
//
// An asset type is an Object with `static Handle<T> LoadAsset(std::string_view address)`, which gives null for an
// unknown address and throws for a damaged file; text_asset.cpp is the model.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/asset_handle.h"
#include "engine/assets/asset_index.h"

namespace Engine {

// Specialised for the types that cannot have a LoadAsset of their own.
template <class T>
Handle<Object> ReadAsset(std::string_view address) {
  return T::LoadAsset(address);
}

// Whatever the address stands for, by the list in asset_types.cpp.
template <>
Handle<Object> ReadAsset<Object>(std::string_view address);

namespace Detail {

struct AssetType {
  template <class T>
  static AssetType Of() {
    return {TypeId::Of<T>(), &ReadAsset<T>};
  }

  TypeId id;
  Handle<Object> (*read)(std::string_view address);
};

Handle<Object> GetAsset(AssetType type, std::string_view address);
AssetHandle<> LoadAsset(AssetType type, std::string key);
bool IsAssetLoaded(TypeId type, std::string_view address);

}  // namespace Detail

namespace Assets {

// Loads at once and keeps the asset for the rest of the run. Null for an unknown address; a damaged file is also
// logged.
template <class T>
Handle<T> Get(std::string_view address) {
  return Detail::GetAsset(Detail::AssetType::Of<T>(), address).template As<T>();
}

// Finishes in the next frame, never inside the call. The asset is destroyed once all its handles are released. `key`
// is an address or an asset's GUID.
template <class T>
AssetHandle<T> LoadAsync(std::string key) {
  return Detail::LoadAsset(Detail::AssetType::Of<T>(), std::move(key));
}

template <class T>
bool IsLoaded(std::string_view address) {
  return Detail::IsAssetLoaded(TypeId::Of<T>(), address);
}

// Lays a folder that is arranged like the data folder over it, such as a test's fixtures. Loaded assets stay as they
// are.
void AddFolder(const std::filesystem::path& folder);

AssetIndex& Index();

// For loaders: the file of `address` in one of the data folder's top folders, or null.
const AssetFile* FindFile(std::initializer_list<std::string_view> folders, std::string_view address);

// The addresses that were asked for in this run and do not exist. Loads fail quietly, so checks look here.
const std::set<std::string>& MissingAddresses();

}  // namespace Assets
}  // namespace Engine
