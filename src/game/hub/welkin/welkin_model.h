// Which nodes of the welkin, the account's star map, have been learned.
#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

struct WelkinSaveData {
  static constexpr std::string_view kStorageKey = "WelkinSaveData";

  std::string uid;
  OrderedMap<int, int> WelkinNodeLevelDict;  // by node id; 0 until learned

  MORVATH_FIELDS(uid, WelkinNodeLevelDict)
};

class WelkinModel : public SavedModel<WelkinSaveData> {
 public:
  static constexpr int kRootId = 100100;  // learned from the start
  static constexpr int kFirstNodeId = 100101;

 private:
  void AfterLoadData() override;
  void AfterDownload() override;
};

}  // namespace Game
