/*
 * Keeps the state of one life: its stones, its age, and the goods and experience it pays. SetStone
 * and SetLifeCurr store the value and then invoke their event, even if nothing changed. For the
 * payment, CreateGoods builds the list afresh, MultiGoods can multiply it, and SaveGoodsToItem
 * moves it into the bag, so they have to run in that order. ResetValue clears this state.
 */
#include "game/state/life/global_user_data.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/companions/talents/talent_ctrl.h"
#include "game/items/souls/general_soul_model.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

// A year pays `base`, and `bonus` more for every `step` stones held.
struct Income {
  int base;
  int step;
  int bonus;
};

Income IncomeOf(PLOTTYPE plotType) {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  switch (plotType) {
    case PLOTTYPE::PlotType1:
      return {.base = constants.MoneySeasonBase, .step = constants.MoneySeasonExtraAdd, .bonus = 1};
    case PLOTTYPE::PlotType2:
      return {.base = constants.MysteryMoneySeasonBase, .step = constants.MysteryMoneySeasonExtraAdd, .bonus = 3};
    case PLOTTYPE::PlotType4:
      return {.base = constants.DovOrozOvoMoneySeasonBase, .step = constants.DovOrozOvoMoneySeasonExtraAdd, .bonus = 3};
    default:
      return {.base = 400, .step = 100, .bonus = 1};
  }
}

}  // namespace

void GlobalUserData::Init() {
  AllAttrsCtrl.Init(ConfigManager::Tables().Attr.DataList);
  PromotionCtrl.Init();
}

void GlobalUserData::ResetValue() {
  goods_.clear();
  playerExp_ = 0;
  // Drops the attributes' listeners as well. It comes before SetStone and SetLifeCurr, so their
  // listeners already read attributes of 0.
  AllAttrsCtrl.Reset();
  SetStone(0);
  SetLifeCurr(0);
  listTalent.clear();
  StaticHelper::talentCtrl().Reset();
  if (auto* immortal = FindSystem<ImmortalSystem>()) immortal->ResetImmortalData();
  listSoulFetter.clear();
  if (auto* souls = FindModel<GeneralSoulModel>()) souls->ClearLifeSouls();
  PromotionCtrl.Reset();
  IsWatchAutoPlayPlotAd = false;
  IsDead = false;
  IsSucc = false;
}

void GlobalUserData::AddTalent(int id) {
  StaticHelper::talentCtrl().AddTalent(id);
}

void GlobalUserData::RemoveTalent(int id) {
  StaticHelper::talentCtrl().RemoveTalent(id);
}

void GlobalUserData::SetStone(int stone) {
  stone_ = stone;
  RefreshStone.Invoke();
}

void GlobalUserData::AddStone(int amount) {
  SetStone(SaturatingAdd(stone_, amount));
}

int GlobalUserData::CalcSeasonAddMoney(PLOTTYPE plotType) const {
  const auto [base, step, bonus] = IncomeOf(plotType);
  // Only stones up to MoneySeasonMaxNum count, and only whole steps. With the default income of
  // 400, 100 and 1, 1250 counted stones pay 400 + 12 = 412, and a MoneyEP of 25 makes that 515.
  const std::int64_t counted = std::min(stone_, ConfigManager::Constants().MoneySeasonMaxNum);
  const std::int64_t plain = base + (step == 0 ? 0 : counted / step) * bonus;
  const auto percent = static_cast<float>(AllAttrsCtrl.GetFinalAttrValue(AttrType::MoneyEP));
  return RoundToInt((percent / 100 + 1) * static_cast<float>(plain));
}

void GlobalUserData::SetLifeCurr(int age) {
  lifeCurr_ = age;
  RefreshYear.Invoke();
}

void GlobalUserData::CreateGoods(int age, const GoodsSource& source) {
  goods_.clear();
  if (source.plotType == PLOTTYPE::PlotType2) {
    for (const auto& [id, num] : source.mysteryPassReward) AddGoods(id, num);
  } else if (source.plotType != PLOTTYPE::PlotType4) {
    for (const int id : DrawFinishReward(age, source)) AddGoods(id, 1);
    playerExp_ = CalculateExperience(age);
  }
  // Stable, so that goods of equal quality stay in the order in which they were added.
  std::ranges::stable_sort(goods_, std::greater(), &GoodsInfo::Quality);
}

int GlobalUserData::CalculateExperience(int age) {
  constexpr int kFirstPaidAge = 25;
  constexpr int kCentury = 100;
  constexpr int kMostExperience = 3800;
  // Ages 24, 25 and 26 give 0, 220 and 636; 99 gives 1804, 100 gives 2200, and 260 reaches the cap
  // of 3800.
  if (age < kFirstPaidAge) return 0;
  if (age == kFirstPaidAge) return 220;
  if (age < kCentury) return age * 16 + 220;
  return std::min(kMostExperience, Saturate(std::int64_t{age} * 10 + 1200));
}

void GlobalUserData::AddGoods(int id, int count) {
  const cfg::item::ItemCfg* row = ItemHelper::GetItemCfg(id);
  if (!row) return;
  // Keeps one line for each id: three single draws of an item become a Num of 3.
  if (const auto line = std::ranges::find(goods_, id, &GoodsInfo::ID); line != goods_.end()) {
    line->Num = SaturatingAdd(line->Num, count);
  } else {
    goods_.push_back({id, row->Quality, count});
  }
}

void GlobalUserData::MultiGoods(int times) {
  for (GoodsInfo& line : goods_) line.Num = SaturatingMul(line.Num, times);
}

void GlobalUserData::SaveGoodsToItem() {
  // The list is emptied before the first credit, so a listener that AddItem runs finds it empty.
  // The goods are added without a write; the experience item goes last and asks for the one that
  // covers them.
  for (const GoodsInfo& line : std::exchange(goods_, {})) ItemHelper::AddItem(line.ID, line.Num, false);
  ItemHelper::AddItem(ExpItemId, playerExp_);
}

}  // namespace Game
