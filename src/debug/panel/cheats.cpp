/*
 * Runs the panel's numbered rows and its single-button cheats directly on the game's systems and
 * models. RunRow parses the typed number, handles the rows that need no main view and passes the
 * rest to RunRowOfALife, which checks ids and the open screen before it acts. The answers are
 * views of string literals, so they outlive the call. AttributeStores and PlotTables build their
 * lists anew on each call, in a fixed order that the panel's dropdowns index into.
 */
#include "debug/panel/cheats.h"

#include "config/config_manager.h"
#include "engine/format/parse.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/items/elixirs/consumable_model.h"
#include "game/items/formations/zhen_fa_model.h"
#include "game/items/souls/general_soul_model.h"
#include "game/items/talismans/fu_lu_model.h"
#include "game/items/techniques/treasure_model.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"

namespace Game::Cheats {
namespace {

// The values are the panel's row numbers, so their order must follow its inputs and buttons.
enum Row { kExperience = 1, kStones, kExperienceItems, kTechnique, kYear, kSoul, kAnyItem };

constexpr int kExperienceGrant = 10'000;
constexpr int kAttributeGrant = 400;
constexpr std::string_view kBadNumber = "请输入正整数";

// 0 for anything but a positive number.
int GetValue(std::string_view text) {
  return std::max(TryParse<int>(text).value_or(0), 0);
}

// Ids are checked before the screen, so a wrong id is reported even when no main view is open.
std::string_view RunRowOfALife(int row, int value) {
  const cfg::Tables& tables = ConfigManager::Tables();
  if (row == kTechnique && !tables.Treasure.Contains(value)) return "宝物ID错误";
  if (row == kSoul && !tables.SoulBase.Contains(value)) return "ID错误";
  const Handle<MainView> screen = GetSingletonView<MainView>();
  if (!screen) return "不是在主游戏中设置无效";

  if (row == kTechnique) {
    screen->GetByPlotGains(value);
  } else if (row == kSoul) {
    SendEvent(BuyItemEvent{.SoulId = value});
  } else {
    // The difference to the current index is passed: at index 12, typing 30 adds 18 and typing 5
    // adds -7.
    PlotManager::Instance().AddContentIndex(value - PlotManager::Instance().ContentIndex());
  }
  return {};
}

}  // namespace

std::string_view RunRow(int row, std::string_view input, std::string_view countInput) {
  const int value = GetValue(input);
  // The experience row grants a fixed amount and ignores its input, so it alone may be run with an
  // empty field.
  if (row != kExperience && value == 0) return kBadNumber;
  switch (row) {
    case kExperience:
      GetSystem<VitalSpiritSystem>().AddExp(kExperienceGrant, false);
      return {};
    case kStones:
      CurrentLife().AddStone(value);
      return {};
    case kExperienceItems:
      ItemHelper::AddItem(GlobalUserData::ExpItemId, value);
      return {};
    case kAnyItem:
      if (GetValue(countInput) == 0) return kBadNumber;
      return ItemHelper::AddItem(value, GetValue(countInput)) ? "" : "ID错误";
    default:
      return RunRowOfALife(row, value);
  }
}

void RaiseEightAttributes() {
  using enum AttrType;
  for (const AttrType type : {XW, WK, FK, ZH, QY, JJ, TZ, ML}) {
    CurrentLife().AllAttrsCtrl.AddValue(type, kAttributeGrant, "origin");
  }
}

void PassMysteryFloor() {
  MysteryModel& model = GetModel<MysteryModel>();
  if (!model.HasPassed(model.CurDifficult)) model.PassDifficultList.push_back(model.CurDifficult);
  model.UpDifficult();
  ShowToast(fmt::format("通关秘境难度{}", model.CurDifficult));
}

// The pointers lead into the current life and the models, which own the stores; ask again instead
// of keeping the list.
std::vector<NamedStore> AttributeStores() {
  return {
      {"角色属性管理", &CurrentLife().AllAttrsCtrl},          {"法宝属性管理", &GetModel<GeneralSoulModel>().AttrsCtrl},
      {"功法属性管理", &GetModel<TreasureModel>().AttrsCtrl}, {"阵法属性管理", &GetModel<ZhenFaModel>().AttrsCtrl},
      {"符箓属性管理", &GetModel<FuLuModel>().AttrsCtrl},     {"丹药属性管理", &GetModel<ConsumableModel>().AttrsCtrl}};
}

std::vector<PlotTable> PlotTables() {
  std::vector<PlotTable> tables;
  const auto add = [&tables](std::string_view prefix, int count, PLOTTYPE mode) {
    // The number in the name is also the difficulty: a count of 3 gives Plot_1_1 with 1 up to
    // Plot_1_3 with 3.
    for (int i = 1; i <= count; ++i) tables.push_back({fmt::format("{}_{}", prefix, i), i, mode});
  };
  add("Plot_1", 3, PLOTTYPE::PlotType1);
  add("PlotMystery", ConfigManager::Constants().MysteryDiffcultMax, PLOTTYPE::PlotType2);
  add("PlotDovOrozOvo", 2, PLOTTYPE::PlotType4);
  return tables;
}

}  // namespace Game::Cheats
