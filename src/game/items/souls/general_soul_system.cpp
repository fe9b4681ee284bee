// The souls of the account: their levels, and the lists of the collection.
#include "game/items/souls/general_soul_system.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/progression/tasks/task_events.h"
#include "game/progression/tasks/task_model.h"
#include "game/state/bag/item_helper.h"
#include "game/state/shown_once_kept.h"
#include "ui/components/color_string.h"

namespace Game {
namespace {

int TopLevel() {
  return ConfigManager::Constants().MaxSoulLevel;
}

// With every soul at the top no fragments can be converted any more, so the task that asks for it is given away.
void WaiveConversionTask() {
  constexpr int kConversionsAsked = 5;
  const int progress = GetModel<TaskModel>().GetTaskConTypeCurProgressDict(TaskConst::OmnipotentFragment);
  // Adding the full 5 completes the task from any progress below it: 0 becomes 5, 3 becomes 8. At
  // 5 or more nothing is sent, so repeated calls do not pile up.
  if (progress < kConversionsAsked) SetTaskProgress(TaskConst::OmnipotentFragment, progress + kConversionsAsked);
}

}  // namespace

void GeneralSoulSystem::OnInit() {
  model_ = &GetModel<GeneralSoulModel>();
  GameStorageSystem::Register(model_);
  // Needs model_, because the attributes grow to the level stored there.
  InitSoulBaseAttr();
  for (const SoulBaseCfg& soul : ConfigManager::Tables().SoulBase) PieceIdToSoulIdDict[soul.PieceID] = soul.ID;
}

const SoulBaseCfg* GeneralSoulSystem::getSoulBaseCfg(int id) const {
  return ConfigManager::Tables().SoulBase.GetOrDefault(id);
}

std::string GeneralSoulSystem::getTextColor(cfg::TypeQuality quality) {
  return ColorString::GetColorStringByQuality(quality);
}

void GeneralSoulSystem::InitSoulBaseAttr() {
  for (const SoulBaseCfg& soul : ConfigManager::Tables().SoulBase) {
    // Starts again from the table's values at level 1. Without this reset a second call, as after
    // a download, would grow values that have already grown.
    SoulBaseAttrDict[soul.ID] = soul.BaseEffect;
    UpSoulLevel(soul.ID, model_->getSoulLevel(soul.ID), 1);
  }
}

// A target at or below the start returns the value unchanged. With a percentage of 0.1, 12 grows
// to 13.2, rounded to 14, then to 15.4, rounded to 16; rounding only at the end would give 15.
// Since every level ends on a whole number, growing in several calls gives the same as growing in
// one.
float GeneralSoulSystem::CalculationAttrValue(float value, int target, int start) {
  for (int level = start; level < target; ++level) {
    // A statement of its own, so that no processor fuses the product into the sum and rounds differently.
    const float growth = value * ConfigManager::Constants().SoulBaseAttrPercentage;
    value = std::ceil(value + growth);
  }
  return value;
}

// Grows the stored values in place, so start must be the level at which they stand now. A lower
// start would apply some levels twice.
void GeneralSoulSystem::UpSoulLevel(int id, int target, int start) {
  for (auto& [type, value] : SoulBaseAttrDict[id]) {
    value = CeilToInt(CalculationAttrValue(static_cast<float>(value), target, start));
  }
}

int GeneralSoulSystem::getCurLevelNeedNum(int level) const {
  const cfg::SoulUpLevelCfg* row = ConfigManager::Tables().SoulUpLevel.GetOrDefault(level);
  return row ? row->NeedSoul : -1;
}

SoulLevelReach GeneralSoulSystem::GetCanUpMaxLevel(int pieceId, int level) const {
  const int held = ItemHelper::GetCount(pieceId);
  SoulLevelReach reach;
  // With no fragments held the loop never runs, and both results stay 0.
  for (; held > 0 && level < TopLevel(); ++level) {
    // With 10 fragments at level 1 and costs of 3, 4 and 5, the reach goes to level 2 for 3, then
    // to level 3 for 7. The last 5 exceeds the remaining 3, so the result is level 3 at cost 7.
    const int need = getCurLevelNeedNum(level);
    // A negative need means that the level has no row. Stopping there keeps the -1 out of the
    // cost.
    if (need < 0 || need > held - reach.cost) break;
    reach = {level + 1, reach.cost + need};
  }
  return reach;
}

bool GeneralSoulSystem::IsAtTopLevel(int id) const {
  return model_->getSoulLevel(id) >= TopLevel();
}

bool GeneralSoulSystem::UpOneLevel(int id) {
  const SoulBaseCfg* soul = getSoulBaseCfg(id);
  const int level = model_->getSoulLevel(id);
  // Payment is the last test, so an unknown soul or one at the top costs nothing.
  if (!soul || IsAtTopLevel(id) || !ItemHelper::UseItem(soul->PieceID, getCurLevelNeedNum(level))) return false;
  model_->setSoulLevel(id, level + 1, true);
  // Grows by just the one level gained, which keeps the attributes in step with the level stored
  // above.
  UpSoulLevel(id, level + 1, level);
  AddTaskProgress(TaskKey(TaskConst::WeaponLevel, level + 1));
  SendOnceKept(SoulRefreshEvent{id});
  return true;
}

bool GeneralSoulSystem::UpAllLeve() {
  bool hasRisen = false;
  for (const SoulBaseCfg& soul : ConfigManager::Tables().SoulBase) {
    const int level = model_->getSoulLevel(soul.ID);
    const SoulLevelReach reach = GetCanUpMaxLevel(soul.PieceID, level);
    if (!ItemHelper::UseItem(soul.PieceID, reach.cost, false)) continue;
    UpSoulLevel(soul.ID, reach.level, level);
    // Not saved here, as a single save after the loop covers all the souls.
    model_->setSoulLevel(soul.ID, reach.level, false);
    hasRisen = true;
  }
  model_->SaveData();
  // One soul may have passed several levels, so the task counts are taken afresh from the stored
  // levels.
  CheckTask();
  SendOnceKept(SoulRefreshEvent{}, hasRisen ? "所有可升级的法宝升级成功" : "");
  return hasRisen;
}

std::vector<const SoulTalentCfg*> GeneralSoulSystem::getSoulTalentCfgListByID(int id, int level) const {
  // Integer division rounds down to the tier's first level: 12 gives 10, and 5 gives 5. Levels 1
  // to 4 would give 0 and are lifted to 1, so the table's rows are matched at 1, 5, 10 and so on.
  const int tier = std::max(1, level / kLevelsPerTier * kLevelsPerTier);
  std::vector<const SoulTalentCfg*> rows;
  for (const SoulTalentCfg& row : ConfigManager::Tables().SoulTalent) {
    if (row.SoulID == id && row.Level == tier) rows.push_back(&row);
  }
  return rows;
}

void GeneralSoulSystem::CheckTask() const {
  const auto& souls = ConfigManager::Tables().SoulBase;
  int reached = 0;
  // Goes downwards so that reached accumulates: a soul at a high level also counts for each lower
  // one. Souls at levels 3, 2 and 2 report 1 for level 3, and 3 for levels 2 and 1.
  for (int level = TopLevel(); level >= 1; --level) {
    reached += static_cast<int>(
        std::ranges::count(souls, level, [this](const SoulBaseCfg& soul) { return model_->getSoulLevel(soul.ID); }));
    // Levels above the highest soul are not reported.
    if (reached == 0) continue;
    SetTaskProgress(TaskKey(TaskConst::WeaponLevel, level), reached, level == TopLevel());
    // At the top level the sum holds only souls that stand there, so equality with the table's
    // size means that all of them are finished.
    if (level == TopLevel() && reached == std::ssize(souls.DataList)) WaiveConversionTask();
  }
}

SoulItemData GeneralSoulSystem::GetSoulItemData(const SoulBaseCfg& soul) const {
  const cfg::item::ItemCfg& item = *soul.ItemID_Ref;
  return {soul.ID, item.Name, model_->getSoulLevel(soul.ID), item.Icon, item.Quality};
}

std::vector<SoulItemData> GeneralSoulSystem::getSoulListByQuality(cfg::TypeQuality quality) const {
  std::vector<SoulItemData> souls;
  for (const SoulBaseCfg& soul : ConfigManager::Tables().SoulBase) {
    if (soul.ItemID_Ref->Quality == quality) souls.push_back(GetSoulItemData(soul));
  }
  // Stable, so souls with equal keys keep the order of the table.
  std::ranges::stable_sort(souls, std::greater(), [](const SoulItemData& soul) {
    return std::pair(soul.Level, ItemHelper::GetCount(soul.SoulID));
  });
  return souls;
}

std::vector<CategoryTreasureModel> GeneralSoulSystem::GetCategoryModel() const {
  using enum cfg::TypeQuality;
  // The collection's tabs pick from this list by position, so a change of order here also changes
  // what each tab shows.
  return {{"混沌至宝", getSoulListByQuality(SS)},
          {"先天灵宝", getSoulListByQuality(S)},
          {"灵宝", getSoulListByQuality(A)},
          {"法器", getSoulListByQuality(B)}};
}

}  // namespace Game
