// The rules of the general souls: their levels between lives, their stars within one, and the shops' offers of them.
#pragma once

#include "config/feature/general_soul.h"
#include "engine/widgets/list_category.h"
#include "game/items/item_events.h"
#include "game/items/kinds/quality_pools.h"
#include "game/items/souls/general_soul_model.h"
#include "game/state/luck/rule_streams.h"

namespace Game {

using cfg::GeneralSoul::SoulBaseCfg;
using cfg::GeneralSoul::SoulTalentCfg;

// One soul as the collection shows it.
struct SoulItemData {
  int SoulID = 0;
  std::string Name;
  int Level = 1;
  std::string IconRes;
  cfg::TypeQuality Quality = cfg::TypeQuality::B;
};

using CategoryTreasureModel = ListCategory<SoulItemData>;

// How far a soul's fragments reach. Both are 0 when they do not pay for one level.
struct SoulLevelReach {
  int level = 0;
  int cost = 0;

  bool operator==(const SoulLevelReach&) const = default;
};

class GeneralSoulSystem : public AbstractSystem {
 public:
  // A soul's talents change every so many levels.
  static constexpr int kLevelsPerTier = 5;

  // Null for an unknown id.
  const SoulBaseCfg* getSoulBaseCfg(int id) const;
  static std::string getTextColor(cfg::TypeQuality quality);

  // --- Levels

  void InitSoulBaseAttr();
  // Grows a value level by level, rounding up at every step.
  static float CalculationAttrValue(float value, int target, int start);
  // At the soul's level, before stars.
  std::vector<cfg::Role::AddAttr> getSoulCurBaseAttrs(int id) const { return SoulBaseAttrDict.GetOr(id); }
  // The fragments needed to leave a level; -1 at the top.
  int getCurLevelNeedNum(int level) const;
  int GetNextLevelCost(int id) const { return getCurLevelNeedNum(model_->getSoulLevel(id)); }
  SoulLevelReach GetCanUpMaxLevel(int pieceId, int level) const;
  bool IsAtTopLevel(int id) const;
  // Pays for one level; false when the fragments do not reach.
  bool UpOneLevel(int id);
  // Raises every soul as far as its own fragments reach; false when none could rise.
  bool UpAllLeve();
  // Those of the tier that the level lies in.
  std::vector<const SoulTalentCfg*> getSoulTalentCfgListByID(int id, int level) const;
  // Reports how many souls have reached each level.
  void CheckTask() const;

  // --- In a life

  void initEachGame(int selectedId);
  // One more star. The cap is the caller's to test.
  void AddSoulItem(int id);
  // The soul goes with all its stars.
  void RemoveSoulItem(int id, bool isSell);
  // Pays the price of a soul with that many stars.
  void SellSoulStone(int id, int star) const;
  // 0 for a star that the price list does not have.
  static int SellPrice(const SoulBaseCfg& soul, int star);
  // The base attributes times the factor of the soul's star.
  AttrMap getSoulInsideAttrs(int id) const;
  AttrMap getAllBaseAttr() const;
  void RefreshBaseAttr();
  // Adds bonuses to the souls' store, or takes exactly those away, and refreshes.
  void ShiftSoulBonuses(AllAttrsCtrl::Bonuses bonuses, const std::string& tag, bool isAdd);

  // --- Offers

  // Four souls. A quality that has run dry repeats its first soul of the table. The shop's offers in a life, and the
  // offer of one quality at a life's start, are outcomes of their own kinds.
  std::vector<int> getRandomSoulList() const;
  std::vector<int> getRandomSoulListByQuality(cfg::TypeQuality quality, Outcome kind) const;
  // From B to SS; empty when nothing has weight.
  std::vector<float> getProbability() const;
  int GetRefreshPrice() const;
  // How often a life of that age may have taken the shop's gift of stones.
  int GetWatchAdNumAboutStone(int life) const;
  // Whether the soul would join a fetter that has members already.
  bool IsHasFetter(std::span<const int> fetterIds, int id) const;
  // Whether the life owns the soul below the star cap.
  bool IsHasUpStarSoul(int id) const { return model_->IsHasSoulById(id) && !model_->IsCanSoulUpStar(id); }

  // --- The collection

  SoulItemData GetSoulItemData(const SoulBaseCfg& soul) const;
  // Highest level first.
  std::vector<SoulItemData> getSoulListByQuality(cfg::TypeQuality quality) const;
  // One category for each quality, best first.
  std::vector<CategoryTreasureModel> GetCategoryModel() const;

  OrderedMap<int, int> PieceIdToSoulIdDict;
  int curSelectId = 0;  // the soul chosen at the start of the life

 private:
  void OnInit() override;
  void UpSoulLevel(int id, int target, int start);
  void UpStarLevel(int id);
  QualityPools OfferPools() const;
  std::vector<int> DrawOffers(const QualityWeights& weights, Outcome kind) const;

  GeneralSoulModel* model_ = nullptr;
  OrderedMap<int, std::vector<cfg::Role::AddAttr>> SoulBaseAttrDict;
};

}  // namespace Game
