/*
 * Maps pass numbers to package ids and back, through one table.
 */
#include "game/mall/vip_pass.h"

#include "config/config_manager.h"

namespace Game::VipPass {
namespace {

// Indexed by pass number: Monthly is 1 and maps to "2005".
constexpr const char* kPackageIds[Count] = {"2004", "2005", "2006", "2007"};

}  // namespace

// Takes a number from 0 to Count - 1.
const cfg::Mall::CardMallCfg& Row(int pass) {
  return Tavix::ConfigManager::Tables().CardMall.Get(kPackageIds[pass]);
}

std::optional<int> OfPackage(std::string_view packageId) {
  for (int pass = 0; pass < Count; ++pass) {
    if (packageId == kPackageIds[pass]) return pass;
  }
  return std::nullopt;
}

}  // namespace Game::VipPass
