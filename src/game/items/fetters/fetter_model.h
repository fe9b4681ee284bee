// Which members of each fetter the life holds. The active fetters are the life's listSoulFetter.
#pragma once

#include "framework/architecture/architecture.h"
#include "game/items/kinds/bonuses.h"
#include "game/state/life/stored_tables.h"
#include "storage/game_storage_system.h"

namespace Game {

struct FetterShare {
  OrderedMap<int, std::vector<int>> fetterDict;  // the members in the order they joined
  AttrMap fetterPercentageDict;                  // only carried along

  MORVATH_FIELDS(fetterDict, fetterPercentageDict)
  // Each fetter's members are souls and techniques, which are items.
  static constexpr auto kRows =
      DeclareRows("", NamesByKeys("fetterDict", kFetters), NamesByValues("fetterDict", kItems),
                  NamesByKeys("fetterPercentageDict", kAttributes));
};

class FetterModel : public AbstractModel, public IStorageOperation, public FetterShare {
 public:
  void AddFetterDict(int fetterId, int id) {
    if (!IsMember(fetterId, id)) fetterDict[fetterId].push_back(id);
  }
  void RemoveFetterDict(int fetterId, int id) {
    if (std::vector<int>* held = fetterDict.TryGet(fetterId)) std::erase(*held, id);
  }
  std::vector<int> getCurListByFetterId(int fetterId) const { return fetterDict.GetOr(fetterId); }
  bool IsMember(int fetterId, int id) const { return std::ranges::count(getCurListByFetterId(fetterId), id) > 0; }
  void Reset() { Share() = {}; }

  void CheckData(const GlobalStorageSaveData& save) const override { save.Read<FetterShare>(); }
  void MakeData(GlobalStorageSaveData& save) override { save.Write(Share()); }
  void UseData(const GlobalStorageSaveData& save) override { Share() = save.Read<FetterShare>(); }

 private:
  FetterShare& Share() { return *this; }
};

}  // namespace Game
