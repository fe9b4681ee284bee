// The souls that are offered at the start of a life and in its shops.
#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/items/fetters/fetter_model.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

QualityWeights ShopWeights() {
  return WeightsOfLife({AttrType::WgtLow, AttrType::WgtNor, AttrType::WgtHigh, AttrType::WgtSuper});
}

// Table order decides which soul stands for the quality. Null when the table has no soul of it.
const SoulBaseCfg* FirstSoulOf(cfg::TypeQuality quality) {
  const auto& souls = ConfigManager::Tables().SoulBase;
  const auto* first = std::ranges::find(souls, quality, [](const auto& soul) { return soul.ItemID_Ref->Quality; });
  return first == souls.end() ? nullptr : first;
}

}  // namespace

// A soul of which the life could not use another copy is not offered.
QualityPools GeneralSoulSystem::OfferPools() const {
  QualityPools pools;
  for (const SoulBaseCfg& soul : ConfigManager::Tables().SoulBase) {
    // A true IsCanSoulUpStar shuts the soul out here, just as SoulDetailedView::PutOn refuses it
    // as already at full stars. Holding kMaxStar copies shuts it out too.
    if (model_->IsCanSoulUpStar(soul.ID) || ItemHelper::GetCount(soul.ID) >= GeneralSoulModel::kMaxStar) continue;
    pools[soul.ItemID_Ref->Quality].push_back(soul.ID);
  }
  return pools;
}

// Each round draws a quality first and then a soul from that quality's pool. Both draws use the
// one stream, so changing their order or number changes the offers that follow.
std::vector<int> GeneralSoulSystem::DrawOffers(const QualityWeights& weights, Outcome kind) const {
  RandomGenerator luck = RuleStreams::Next(kind);
  QualityPools pools = OfferPools();
  std::vector<int> offers;
  for (size_t i = 0; i < kOfferCount; ++i) {
    const cfg::TypeQuality quality = StaticHelper::RandomTypeQuality(weights, luck);
    if (!pools[quality].empty()) {
      offers.push_back(TakeRandom(pools[quality], luck));
    } else if (const SoulBaseCfg* first = FirstSoulOf(quality)) {
      offers.push_back(first->ID);
    }
  }
  return offers;
}

std::vector<int> GeneralSoulSystem::getRandomSoulList() const {
  return DrawOffers(ShopWeights(), Outcome::kLifeSoulOffer);
}

std::vector<int> GeneralSoulSystem::getRandomSoulListByQuality(cfg::TypeQuality quality, Outcome kind) const {
  return DrawOffers({{quality, 1}}, kind);
}

// Must use the same weights as getRandomSoulList, or the chances shown would not match the draw.
std::vector<float> GeneralSoulSystem::getProbability() const {
  return ChancesOf(ShopWeights());
}

int GeneralSoulSystem::GetRefreshPrice() const {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  // With a base of 10 and 5 for each life, life 3 pays 10 + 3 * 5 = 25. The saturating steps keep
  // a huge product from wrapping round to a low price.
  return SaturatingAdd(constants.CommonRefreshStone,
                       SaturatingMul(CurrentLife().LifeCurr(), constants.SoulBuyRefreshStone));
}

int GeneralSoulSystem::GetWatchAdNumAboutStone(int life) const {
  const int mode = static_cast<int>(PlotManager::Instance().PlotType);
  int allowed = 0;
  for (const cfg::GoldByAdCfg& row : ConfigManager::Tables().GoldByAD) {
    // Rows add up rather than replace each other: with 2 from life 1 and 3 from life 5, life 4
    // allows 2 and life 5 allows 5.
    if (row.Type == mode && row.Life <= life) allowed = SaturatingAdd(allowed, row.ADNum);
  }
  return allowed;
}

bool GeneralSoulSystem::IsHasFetter(std::span<const int> fetterIds, int id) const {
  const FetterModel& fetters = GetModel<FetterModel>();
  // One fetter is enough: its current list must have entries and the soul must not be a member
  // yet.
  return std::ranges::any_of(fetterIds, [&](int fetterId) {
    return !fetters.getCurListByFetterId(fetterId).empty() && !fetters.IsMember(fetterId, id);
  });
}

}  // namespace Game
