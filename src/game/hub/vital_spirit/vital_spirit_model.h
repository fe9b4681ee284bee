// The vital spirit: the level that the account keeps between lives, and the attribute points that it has earned.
#pragma once

#include <string>

#include "engine/calendar/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

struct VitalPresistData {
  static constexpr std::string_view kStorageKey = "VitalPresistData";

  DateTime LastAddSpiritTime;
  DateTime LastRefreshSpiritTime;         // when refreshTimes was last restored
  std::int64_t LastRefreshSpiritDay = 0;  // the account's local date then, in days since 1970; 0 before it was kept
  int refreshTimes = 1;                   // the day's resets of the points; shown, but never spent
  int Level = 0;
  int Exp = 0;       // of older saves, until it is moved to the bag
  int UsedExp = 0;   // gathered within the current level
  int Addpoint = 0;  // free points; with the four below they add up to Level
  int ZH = 0;
  int QY = 0;
  int JJ = 0;
  int ML = 0;
  std::string uid;
  bool IsNewVersionFirstLogin = false;  // leftover experience has been turned into elixirs
  OrderedMap<int, bool> UnlockDict;     // by ContentUnlock id; worked out afresh at every start

  MORVATH_FIELDS(LastAddSpiritTime, LastRefreshSpiritTime, refreshTimes, Level, Exp, UsedExp, Addpoint, ZH, QY, JJ, ML,
                 uid, IsNewVersionFirstLogin, UnlockDict, LastRefreshSpiritDay)
};

class VitalSpiritModel : public SavedModel<VitalPresistData> {
 public:
  VitalSpiritModel() : SavedModel("VitalModel") {}

  // Restores refreshTimes on a new day of the game's clock.
  void UpdateRefreshStatus();
  void SetNewVersionFirstLogin(bool isLogin);

  const OrderedMap<int, bool>& GetUnlockDict() const { return UnlockDict; }
  bool IsUnlocked(int contentId) const { return UnlockDict.GetOr(contentId); }
  // Ignores an unknown id, and does not save.
  void SetUnlockDict(int contentId, bool status);

 private:
  void AfterLoadData() override;
};

}  // namespace Game
