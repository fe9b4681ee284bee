/*
 * Gives each configured node a saved level, keeping levels already held and starting the root at
 * 1, and rebuilds the system's nodes after a download.
 */
#include "game/hub/welkin/welkin_model.h"

#include "config/config_manager.h"
#include "game/hub/welkin/welkin_system.h"
#include "game/state/static_helper.h"

namespace Game {

void WelkinModel::AfterLoadData() {
  uid = StaticHelper::uid();
  for (const auto& row : ConfigManager::Tables().Welkin)
    WelkinNodeLevelDict.try_emplace(row.ID, row.ID == kRootId ? 1 : 0);
  SaveData();
}

void WelkinModel::AfterDownload() {
  auto& system = GetSystem<WelkinSystem>();
  system.InIt();
  system.WelkinNodeInit();
}

}  // namespace Game
