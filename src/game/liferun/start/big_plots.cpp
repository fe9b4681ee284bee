/*
 * Turns the big plot table into list entries and decides for each whether the account has opened
 * it, by the plots it has seen, the mysteries it has passed or its vital spirit level. The answer
 * is worked out anew on each call and nothing is stored here.
 */
#include "game/liferun/start/big_plots.h"

#include "config/config_manager.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

std::vector<BigPlotItemData> GetBigPlotItemDatas() {
  std::vector<BigPlotItemData> items;
  for (const cfg::Plot::PlotBigLockCfg& row : ConfigManager::Tables().PlotBigLock) {
    items.push_back(
        {.BigPlotID = row.ID, .IsUnLock = CheckUnLock(row.LockType), .Name = row.Name, .TipDesc = row.LockDesc});
  }
  return items;
}

bool CheckUnLock(std::span<const cfg::Plot::LockType> locks) {
  if (locks.empty()) return false;
  const cfg::Plot::LockType& lock = locks.back();
  switch (lock.Kind) {
    case cfg::Plot::LockKind::MainPlotDiff: {
      // A difficulty with no row in the lock table leaves the big plot locked.
      const cfg::LockCfg* row = ConfigManager::Tables().Lock.FindBy(&cfg::LockCfg::DiffSet, lock.Difficult);
      return row && UserDataManager::Instance().HasSeenPlot(row->PassPlotID);
    }
    case cfg::Plot::LockKind::MysteryDiff:
      return GetModel<MysteryModel>().HasPassed(lock.Difficult);
    case cfg::Plot::LockKind::SoulLevel:
      // The bound is inclusive: a lock of level 5 opens at level 5.
      return GetModel<VitalSpiritModel>().Level >= lock.Level;
  }
  return false;
}

}  // namespace Game
