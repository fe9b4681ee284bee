// The rules around the partners: gifts, relics, and what they all add to a new life.
#pragma once

#include "game/companions/partner/partner_model.h"
#include "game/companions/relic/relic.h"

namespace Game {

// A gift in the bag, as offered to one partner.
struct GiftData {
  int giftID = 0;
  bool isDouble = false;  // a favourite of her present stage
  int giftCount = 0;
  cfg::TypeQuality quality = cfg::TypeQuality::B;
};

// Favour within the present stage. The last stage needs 0.
struct StageFavour {
  int have = 0;
  int need = 0;
};

// One partner as the list of partners shows her.
struct PartnerItemData {
  int partnerID = 0;
  std::string partnerName, partnerIcon, curStageName, nextStageName;
  int curStageHaveFavorability = 0;
  int curStageNeedFavorability = 0;
};

// The exclusive bonus of one stage of a relic.
struct RelicAttrData {
  int Stage = 0;
  bool IsUnLock = false;
  std::string Desc;  // how it is unlocked
  std::string AttrDesc;
};

class PartnerSystem : public AbstractSystem {
 public:
  // --- Favour

  void SetCurPartner(int partnerID) { currPartnerID = partnerID; }
  // Her favourites first, and within each group the best first.
  std::vector<GiftData> GetCurPartnerGifts() const;
  bool IsFavorabilityFull() const { return IsFavorabilityFull(currPartnerID); }
  bool IsFavorabilityFull(int partnerID) const;
  void AddFavorability(int giftID, bool isDouble, bool isSave);
  // Hands the current partner one gift from the bag; false when there is none, or she has all the favour there is.
  bool GiveGift(int giftID, bool isSave);
  StageFavour GetFavorabilityByID(int partnerID) const;
  std::vector<PartnerItemData> GetPartnersList() const;
  // Reports how many partners have reached each stage.
  void CheckTask() const;

  // --- Relics

  void InitRelic();
  // Every partner has one, if only without a row. Null for any other id.
  const Relic* GetRelicByPartnerId(int id) const { return relics_.TryGet(id); }
  // Pays for one step; false when materials are short. Whether her favour allows it is the caller's to test.
  bool UpRelicByPartnerId(int id);
  // What the levels of one relic give, and of all.
  AttrMap GetAddAttrDictByPartnerId(int id) const;
  AttrMap GetAllAddAttrDict() const;
  std::vector<RelicAttrData> GetRelicAttrDataByPartnerId(int id) const;

  // --- A new life. Each adds to what its stores hold, so it is called once.

  void ChooseFemaleLead(int partnerID);
  // The stage gains of all partners, the lead's among them.
  void AddPartnerAttrToUserdataManager() const;
  // The relics.
  void InitEachGame() const;

  int currPartnerID = 1001;  // who is given gifts

 private:
  void OnInit() override;
  bool IsFavourite(int giftID) const;

  PartnerModel* model_ = nullptr;
  OrderedMap<int, Relic> relics_;
};

}  // namespace Game
