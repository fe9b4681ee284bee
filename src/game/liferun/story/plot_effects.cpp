/*
 * Carries out one effect row on the current life. ApplyPlotEffect sorts out what each type needs
 * before it dispatches: counters need no run screen, attribute changes need no Para, and the rest
 * need both. The helpers change the life or hand an item to the stage, then leave words with the
 * plot manager: a piece of the summary, or the item's name in ParaStr. Every amount and item left
 * to chance is drawn from the generator passed in, so changing the order of the draws changes what
 * a given generator yields.
 */
#include "game/liferun/story/plot_effects.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/items/formations/zhen_fa_model.h"
#include "game/items/talismans/fu_lu_model.h"
#include "game/items/techniques/treasure_model.h"
#include "game/liferun/run_stage.h"
#include "game/liferun/story/plot_manager.h"
#include "game/liferun/story/random_draw.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using Row = cfg::Plot::PlotEffectDefine;
using cfg::RewardWeight;
using cfg::Role::AddAttr;

// Two numbers are the bounds of a draw, and a single one is the amount itself. The two cases
// report through different calls, because the summary leaves out fixed pieces once a drawn one
// exists.
void PlotEffectAddStone(const Row& row, RunStage& stage, RandomGenerator& luck) {
  const bool isDrawn = row.Para.size() == 2;
  const int amount = isDrawn ? luck.Range(row.Para[0], row.Para[1]) : row.Para[0];
  PlotManager& story = PlotManager::Instance();
  if (isDrawn) story.PlotEffectAddStr(PlotManager::PlotEffectStoneToStr(amount));
  if (row.Para.size() == 1) story.PlotEffectAddFixedStr(PlotManager::PlotEffectStoneToStr(amount));
  CurrentLife().AddStone(amount);
  stage.AddNeedShowInfo({.label = "灵石", .amount = amount});
}

// Each matching talent adds one to a gain, or takes one off a loss.
int TalentBonus(AddAttr change) {
  // A change of zero is neither a gain nor a loss, so no talent alters it.
  if (change.Value == 0) return 0;
  return change.Value > 0 ? StaticHelper::ExtraAdd1ByTalentAttrPlus(change.Type)
                          : StaticHelper::ExtraAdd1ByTalentAttrMinus(change.Type);
}

// The amount is decided here once, talents included: the life gets it, the notice floats it and the summary says it.
std::string PlotEffectAddAttr(std::span<const AddAttr> changes, RunStage& stage) {
  std::vector<AddAttr> got;
  for (const AddAttr& change : changes) {
    // A gain of 3 with a bonus of 1 becomes 4 in all three places. The sum stops at the limits of
    // int instead of overflowing.
    const int amount = SaturatingAdd(change.Value, TalentBonus(change));
    CurrentLife().AllAttrsCtrl.AddValue(change.Type, amount, "origin");
    stage.AddNeedShowInfo({.label = StaticHelper::GetAttrNameByType(change.Type), .amount = amount});
    got.push_back({change.Type, amount});
  }
  return PlotManager::PlotEffectAttrToStr(got);
}

// Draws from a copy of the row's list, since TakeRandom removes what it picks. Each entry is thus
// used at most once: a Para[0] of 3 with only two entries gives two changes, and zero gives none.
// The amount is drawn right after its entry, and talents are added later in PlotEffectAddAttr.
void PlotEffectRandomAddAttr(const Row& row, RunStage& stage, RandomGenerator& luck) {
  std::vector<cfg::Role::AttrReq> pool = row.RandomAddAttr;
  std::vector<AddAttr> drawn;
  while (std::ssize(drawn) < row.Para[0] && !pool.empty()) {
    const cfg::Role::AttrReq range = TakeRandom(pool, luck);
    drawn.push_back({range.Type, luck.Range(range.Min, range.Max)});
  }
  PlotManager::Instance().PlotEffectAddStr(PlotEffectAddAttr(drawn, stage));
}

// Takes the list by value, so the erasing never touches the config row. Every occurrence of an
// equipped id goes, and the result may be empty.
std::vector<int> WithoutEquippedTechniques(std::vector<int> ids) {
  for (const auto& [slot, equipped] : GetModel<TreasureModel>().CharacterTreasureDict) std::erase(ids, equipped);
  return ids;
}

// One of the ids of a quality drawn by weight, if there is any.
std::optional<int> DrawByQuality(std::vector<int> ids, std::span<const RewardWeight> weights, RandomGenerator& luck) {
  const cfg::TypeQuality quality = StaticHelper::RandomTypeQuality(weights, luck);
  std::erase_if(ids, [quality](int id) {
    const cfg::item::ItemCfg* item = ItemHelper::GetItemCfg(id);
    return !item || item->Quality != quality;
  });
  return ids.empty() ? std::nullopt : std::optional(luck.Pick(ids));
}

// An id without a row is only logged: the stage gets nothing and ParaStr keeps its old value. When
// several items are given, the name of the last one stands in the text.
void Gain(int id, const cfg::item::ItemCfg* item, RunStage& stage) {
  if (!item) return Log::Warning("A plot gives item {}, which has no row", id);
  stage.GetByPlotGains(id);
  PlotManager::Instance().ParaStr = item->Name;
}

void PlotEffectAddItem(const Row& row, std::vector<int> ids, std::span<const RewardWeight> weights, RunStage& stage,
                       RandomGenerator& luck) {
  // When no id has the drawn quality, the row's first id is given. It is read from the row because
  // `ids` has been moved away and may have been empty to begin with.
  const int id = DrawByQuality(std::move(ids), weights, luck).value_or(row.Para[0]);
  Gain(id, ItemHelper::GetItemCfg(id), stage);
}

// The share of SS grows with the luck that the item kind's own store holds.
template <class KindModel>
void PlotEffectAddByWeight(const Row& row, std::vector<int> ids, RunStage& stage, RandomGenerator& luck) {
  const int bonus = GetModel<KindModel>().AttrsCtrl.GetFinalAttrValue(AttrType::SuperAddP);
  const auto weights = StaticHelper::ChangeRewardWeight(row.RewardWeights, cfg::TypeQuality::SS, bonus);
  PlotEffectAddItem(row, std::move(ids), weights, stage, luck);
}

// The id names a technique row, not an item; the item given is the one that row refers to. Zero
// means that nothing was drawn and passes silently, while an unknown id reaches Gain as null and
// is logged.
void PlotEffectAddTreature(int id, RunStage& stage) {
  if (id == 0) return;
  const cfg::item::ItemTreasureCfg* technique = ConfigManager::Tables().Treasure.GetOrDefault(id);
  Gain(id, technique ? technique->ItemID_Ref : nullptr, stage);
}

void PlotEffectAddTreatureByWeight(const Row& row, RunStage& stage, RandomGenerator& luck) {
  const std::vector<int> pool = WithoutEquippedTechniques(row.Para);
  // With nothing left to learn the plot gives nothing, and no number is taken from the generator.
  if (pool.empty()) return;
  std::vector<RewardWeight> weights = row.RewardWeights;
  // Qualities that no remaining technique has lose their weight, as drawing one would give
  // nothing. With weights 10 and 90 and a pool that holds only the first quality, they become 10
  // and 0. The change is made to a copy, since the row is shared config.
  for (auto& [quality, weight] : weights) {
    if (StaticHelper::GetItemQualityCount(pool, quality) == 0) weight = 0;
  }
  PlotEffectAddTreature(DrawByQuality(pool, weights, luck).value_or(0), stage);
}

}  // namespace

void ApplyPlotEffect(const Row& effect, RandomGenerator& luck) {
  using enum cfg::PlotEffectType;
  // Counters live in the plot manager, so they are added before the stage is looked for.
  if (effect.Type == ADDCOUNTFILTER) return PlotManager::Instance().AddCountFilter(effect.AddCountFilter);
  RunStage* stage = RunStage::Current();
  if (!stage) return;
  // Attribute changes come from AddAttrs, so this must stand before the test that turns away rows
  // with an empty Para.
  if (effect.Type == ADDATTR)
    return PlotManager::Instance().PlotEffectAddFixedStr(PlotEffectAddAttr(effect.AddAttrs, *stage));
  // The cases below read Para[0] or pick from Para, which this line makes possible.
  if (effect.Para.empty()) return;

  switch (effect.Type) {
    case SETPERIOD:
      return CurrentLife().PromotionCtrl.Upgrade(effect.Para[0]);
    case ADDSTONE:
      return PlotEffectAddStone(effect, *stage, luck);
    case RANDOMADDATTR:
      return PlotEffectRandomAddAttr(effect, *stage, luck);
    case ADDTEATURE:
      return PlotEffectAddTreature(luck.Pick(effect.Para), *stage);
    case ADDTEATUREBYWEIGHT:
      return PlotEffectAddTreatureByWeight(effect, *stage, luck);
    case ADDITEM:
      return PlotEffectAddItem(effect, effect.Para, effect.RewardWeights, *stage, luck);
    case ADDGFITEM:
      return PlotEffectAddByWeight<TreasureModel>(effect, WithoutEquippedTechniques(effect.Para), *stage, luck);
    case ADDZFITEM:
      return PlotEffectAddByWeight<ZhenFaModel>(effect, effect.Para, *stage, luck);
    case ADDFLITEM:
      return PlotEffectAddByWeight<FuLuModel>(effect, effect.Para, *stage, luck);
    default:
      return;  // The other types belong to the pack's format, and do nothing.
  }
}

}  // namespace Game
