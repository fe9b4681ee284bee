// The general souls, "法宝" to the player. Their levels belong to the account; which of them a life owns, at how many
// stars, and the store of bonuses that scale them belong to that life and its snapshot.
#pragma once

#include "game/items/kinds/bonuses.h"
#include "storage/game_storage_system.h"
#include "storage/saved_model.h"

namespace Game {

struct GeneralSoulData {
  static constexpr std::string_view kStorageKey = "GeneralSoulData";

  OrderedMap<int, int> SoulLevelDictData;
  std::string uid;

  MORVATH_FIELDS(SoulLevelDictData, uid)
};

class GeneralSoulModel : public SavedModel<GeneralSoulData>, public IStorageOperation {
 public:
  static constexpr int kMaxStar = 5;

  // -1 for an id that is not in the table.
  int getSoulLevel(int id) const;
  // An unknown id changes nothing.
  void setSoulLevel(int id, int level, bool isSave);

  // 0 for a soul that the life does not own.
  int getSoulStarById(int id) const { return CharacterSoulsDict.GetOr(id); }
  // True at the star cap, where a further star is refused.
  bool IsCanSoulUpStar(int id) const { return getSoulStarById(id) >= kMaxStar; }
  bool IsHasSoulById(int id) const { return CharacterSoulsDict.contains(id); }
  AllAttrsCtrl& GetAttrsCtrl() { return AttrsCtrl; }
  // Forgets the life's souls and what they gave it.
  void ClearLifeSouls();

  void CheckData(const GlobalStorageSaveData& save) const override;
  void MakeData(GlobalStorageSaveData& save) override;
  void UseData(const GlobalStorageSaveData& save) override;

  // Has every soul of the table, and keeps the ids that the table no longer knows.
  const OrderedMap<int, int>& SoulLevelDict = SoulLevelDictData;
  OrderedMap<int, int> CharacterSoulsDict;  // the stars
  AttrMap tempBaseAttrsDict;                // what the souls give the life now
  int WatchADNum = 0;                       // how often this life has taken the shop's gift of stones
  AllAttrsCtrl AttrsCtrl;

 private:
  void OnInit() override;
  void AfterLoadData() override;
  void AfterDownload() override;
};

}  // namespace Game
