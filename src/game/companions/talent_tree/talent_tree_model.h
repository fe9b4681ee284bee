// The account's levels in the four talent trees.
#pragma once

#include "game/namespace.h"
#include "storage/saved_model.h"

namespace Game {

struct TalentTreeData {
  static constexpr std::string_view kStorageKey = "TalentTreeData";

  std::string uid;
  OrderedMap<int, int> talentDict;  // by node; one that is missing is at level 0

  MORVATH_FIELDS(uid, talentDict)
};

class TalentTreeModel : public SavedModel<TalentTreeData> {};

}  // namespace Game
