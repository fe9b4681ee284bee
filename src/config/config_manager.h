// Loads the pack at start-up and gives every feature its tables: ConfigManager::Tables().Item.GetOrDefault(id).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/tables.h"
#include "engine/core/task.h"

namespace Tavix::ConfigManager {

// Where the pack lies in the data folder. Its name without the extension is its address as an asset.
inline constexpr std::string_view ConfigPath = "AllConfigData.bytes";

// Yields the bytes of the asset with the given address.
using PackSource = std::function<Engine::Task<std::string>(std::string address)>;

// Fetches the pack and loads it.
Engine::Task<> Init(PackSource source);

// Reads and links all tables. A damaged pack throws ConfigFormatError, whose text names the entry and row and is fit
// to show; the tables loaded before, if any, then stay.
void Load(std::string_view pack);

// Load in two steps, for a caller that reads a big pack away from the frames: the first touches nothing but the bytes,
// and the second gives every feature the tables.
std::unique_ptr<cfg::Tables> Decode(std::string_view pack);
void Use(std::unique_ptr<cfg::Tables> tables);

bool IsLoaded();

// Both throw std::logic_error before the pack is loaded.
const cfg::Tables& Tables();
const cfg::VerticalDefine& Constants();

}  // namespace Tavix::ConfigManager
