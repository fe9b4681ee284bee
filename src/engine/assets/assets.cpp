/*
 * Both kinds of load go through one table, keyed by type and then by address, so that a second
 * request finds the object of the first. A synchronous load marks its entry as kept. An
 * asynchronous one counts a user instead, and the last release destroys the asset unless it is
 * kept. Both share the reading step, which notes the addresses that gave nothing.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_locator.h"
#include "engine/core/global.h"
#include "engine/core/runtime.h"
#include "engine/core/wait.h"

namespace Engine {
namespace {

struct Loaded {
  Handle<Object> asset;
  int users = 0;
  bool kept = false;
};

struct Library {
  Library() { index.AddFolder(Application::DataFolder()); }

  AssetIndex index;
  // Both maps leave their elements in place as they grow, which the pointers to Loaded rely on.
  // The transparent comparison finds a string_view without building a string.
  std::unordered_map<TypeId, std::map<std::string, Loaded, std::less<>>> loaded;
  std::set<std::string> missing;
};

Loaded* FindLoaded(TypeId type, std::string_view address) {
  auto& ofType = Global<Library>().loaded[type];
  const auto entry = ofType.find(address);
  return entry != ofType.end() && entry->second.asset ? &entry->second : nullptr;
}

Loaded* Load(Detail::AssetType type, std::string_view address) {
  if (Loaded* loaded = FindLoaded(type.id, address)) return loaded;
  Handle<Object> asset;
  // A reader that throws ends here and is not noted as missing; only one that returns null is.
  if (address.empty() || !Guard([&] { asset = type.read(address); })) return nullptr;
  if (!asset) {
    Global<Library>().missing.emplace(address);
    return nullptr;
  }
  Loaded& loaded = Global<Library>().loaded[type.id][std::string(address)];
  loaded.asset = asset;
  return &loaded;
}

Task<> FinishLoad(Detail::AssetType type, std::string key, std::shared_ptr<LoadOperation> operation) {
  co_await Wait(Phase::FrameStart, 1);
  Loaded* loaded = Load(type, AddressOfKey(key));
  if (!loaded)
    co_return operation->Complete(nullptr, fmt::format("No {} can be loaded from '{}'", type.id.Name(), key));

  ++loaded->users;
  // Entries are emptied but never erased, so the pointer holds for the run.
  operation->onReleased = [loaded] {
    // Two loads of one address make two users: the first release leaves 1, the second reaches 0
    // and destroys. The entry is emptied first, so a later load reads the file again into it.
    if (--loaded->users == 0 && !loaded->kept) Destroy(std::exchange(loaded->asset, nullptr));
  };
  operation->Complete(loaded->asset);
}

}  // namespace

Handle<Object> Detail::GetAsset(AssetType type, std::string_view address) {
  Loaded* loaded = Load(type, address);
  if (!loaded) return nullptr;
  loaded->kept = true;
  return loaded->asset;
}

AssetHandle<> Detail::LoadAsset(AssetType type, std::string key) {
  const auto operation = std::make_shared<LoadOperation>();
  FinishLoad(type, std::move(key), operation);
  return AssetHandle<>(operation);
}

bool Detail::IsAssetLoaded(TypeId type, std::string_view address) {
  return FindLoaded(type, address) != nullptr;
}

namespace Assets {

void AddFolder(const std::filesystem::path& folder) {
  Index().AddFolder(folder);
}

AssetIndex& Index() {
  return Global<Library>().index;
}

const AssetFile* FindFile(std::initializer_list<std::string_view> folders, std::string_view address) {
  return Index().Find(folders, address);
}

const std::set<std::string>& MissingAddresses() {
  return Global<Library>().missing;
}

}  // namespace Assets
}  // namespace Engine
