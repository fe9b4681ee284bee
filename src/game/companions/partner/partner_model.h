// The account's partners: their favour, the stages and gains that follow from it, the female lead of the present life,
// and how far each relic has been raised.
#pragma once

#include "config/feature/partner.h"
#include "game/items/kinds/bonuses.h"
#include "storage/saved_model.h"

namespace Game {

using cfg::Partners::PartnerDefine;
using PartnerRows = std::vector<const PartnerDefine*>;

struct PartnerData {
  static constexpr std::string_view kStorageKey = "PartnerData";

  // Keeps the ids that the table no longer knows: walk PartnerModel::partnerDefines for the partners.
  OrderedMap<int, int> partnerFavorability;
  OrderedMap<int, std::string> PartnerRelicCurStageAndLevelDict;  // "2_3"; none before the relic is woken
  int selectedID = 0;
  std::string uid;

  MORVATH_FIELDS(partnerFavorability, PartnerRelicCurStageAndLevelDict, selectedID, uid)
};

// Both are 0 before a relic is woken.
struct RelicRank {
  int stage = 0;
  int level = 0;

  auto operator<=>(const RelicRank&) const = default;
};

class PartnerModel : public SavedModel<PartnerData> {
 public:
  PartnerModel() : SavedModel("PartnerModel") {}

  // In table order.
  std::vector<int> PartnerIds() const;
  int GetCurPartnerStageByPartnerID(int partnerID) const { return partnerStage.GetOr(partnerID); }
  // The row of her present stage, and its figure; null and empty for an id that is no partner.
  const PartnerDefine* GetCurPartnerDefineByPartnerID(int partnerID) const;
  std::string GetCurPartnerResByPartnerID(int partnerID) const;
  // The favour that her completed stages took, and that all her stages take.
  int GetCurPartnerJinDuByPartnerId(int partnerID) const;
  int GetTotalFavorabilityNeed(int partnerID) const;

  // An unknown partner or gift changes nothing.
  void AddFavorability(int partnerID, int giftID, bool isDouble, bool isSave);
  // Tells the screens of her favour, and of a new stage.
  void AnnounceFavour(int partnerID, bool hasRisen);

  // Her rows that describe an effect, with their two show flags brought up to date.
  PartnerRows SetPartnerEfffectDesByPartnerID(int partnerID) const;
  // What she gives the life, and its souls, as its female lead.
  AttrMap UpdatePartnerRoleGains(int partnerID) const;
  AttrMap UpdatePartnerFabaoGains(int partnerID) const;

  // (-1, -1) for a stored text that cannot be read.
  RelicRank GetRelicCurStageAndLevelByPartnerId(int id) const;
  void SetRelicCurStageAndLevel(int id, RelicRank rank);

  OrderedMap<int, PartnerRows> partnerDefines;  // each partner's stages
  OrderedMap<int, int> partnerStage;
  AttrMap totalGains;                  // of all the stages that all partners have reached
  int& starSelectedIdex = selectedID;  // the female lead, or 0

  // Both are given the partner. A new stage is announced first.
  Event<int> StageRose;
  Event<int> RefreshFavorability;

 private:
  void AfterLoadData() override;
  void AfterDownload() override;
  void ConfirmStagesAndGains();
  int NeedOfFirstStages(int partnerID, size_t count) const;
};

}  // namespace Game
