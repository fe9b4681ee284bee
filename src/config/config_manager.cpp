/*
 * Keeps one decoded set of tables in a global slot, which loading fills and each lookup reads.
 */
#include "config/config_manager.h"

#include <memory>
#include <stdexcept>

#include "config/encoding/config_pack.h"
#include "engine/core/global.h"

namespace Tavix::ConfigManager {
namespace {

struct Loaded {
  std::unique_ptr<const cfg::Tables> tables;
};

}  // namespace

Engine::Task<> Init(PackSource source) {
  Load(co_await source(std::string(ConfigPath.substr(0, ConfigPath.rfind('.')))));
}

void Load(std::string_view pack) {
  // Decoding finishes before the slot is touched, so a throw leaves the earlier tables in place.
  Use(Decode(pack));
}

std::unique_ptr<cfg::Tables> Decode(std::string_view pack) {
  auto tables = std::make_unique<cfg::Tables>();
  tables->Load(ConfigPack(pack));
  return tables;
}

void Use(std::unique_ptr<cfg::Tables> tables) {
  // Destroys the tables held before, so references taken from Tables() or Constants() dangle after
  // a reload.
  Engine::Global<Loaded>().tables = std::move(tables);
}

bool IsLoaded() {
  return Engine::Global<Loaded>().tables != nullptr;
}

const cfg::Tables& Tables() {
  if (!IsLoaded()) throw std::logic_error("The configuration tables are not loaded");
  return *Engine::Global<Loaded>().tables;
}

const cfg::VerticalDefine& Constants() {
  return Tables().Constants();
}

}  // namespace Tavix::ConfigManager
