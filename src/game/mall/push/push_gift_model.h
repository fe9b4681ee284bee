// When each pushed gift expires, and how often it has been pushed.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

// The maps are keyed by the gift's id. Times are unix seconds.
struct PushGiftSaveData {
  static constexpr std::string_view kStorageKey = "PushGiftSaveData";

  std::string uid;
  OrderedMap<std::string, double> PushGiftDataUnixTimeDict;  // the expiry; 0 before the first push, and once bought
  OrderedMap<std::string, int> PushGiftDataVeryDayDict;      // pushes today, or ever, as the gift's row says
  double PushGiftRefresh = 0;                                // of the daily reset
  bool IsFirst = false;                                      // the start-up check has run

  MORVATH_FIELDS(uid, PushGiftDataUnixTimeDict, PushGiftDataVeryDayDict, PushGiftRefresh, IsFirst)
};

class PushGiftModel : public SavedModel<PushGiftSaveData> {
 public:
  // Clears the daily counts on a new UTC day, without saving.
  void Reset();

 private:
  void AfterLoadData() override;
  void AfterDownload() override;
};

}  // namespace Game
