// What an installation can change without a rebuild. assets/settings/GameSetting.yaml explains each.
#pragma once

#include <filesystem>

#include "game/namespace.h"
#include "platform/server_switches.h"
#include "storage/cloud/cloud_service.h"

namespace Game {

struct GameSettings {
  // The shipped settings, then those of `overrides` if a file is given. Throws DataError.
  static GameSettings Load(const std::filesystem::path& overrides);

  std::string archivePassword;
  BackendSettings backend;
  ServerSwitches switches;
  bool enableGuide = true;

  MORVATH_FIELDS(archivePassword, backend, switches, enableGuide)
};

}  // namespace Game
