#include "game/liferun/start/new_life.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/companions/companion_screens.h"
#include "game/companions/partner/partner_model.h"
#include "game/companions/partner/partner_system.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "game/hub/hub_screens.h"
#include "game/hub/welkin/welkin_system.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/elixirs/consumable_system.h"
#include "game/items/fetters/fetter_system.h"
#include "game/items/formations/zhen_fa_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/talismans/fu_lu_system.h"
#include "game/items/techniques/treasure_system.h"
#include "game/liferun/start/run_start.h"
#include "game/liferun/story/plot_manager.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/user/user_model.h"
#include "storage/storage_manager.h"
#include "ui/core/views.h"

namespace Game {
namespace {

// Held in memory only: a kill forgets it along with the life that never began.
struct OwedByNewLife {
  bool voucher = false;
};

// Saved as soon as it is drawn, so that neither leaving nor closing the game draws a new offer for free.
struct SoulOfferData {
  static constexpr std::string_view kStorageKey = "SoulOfferData";

  std::vector<int> Souls;

  MORVATH_FIELDS(Souls)
};

// Back to the screen that led into the life, over the home screen, opening it as its own entry does not: the chapters'
// entry counts a visit, and a way back is no visit.
Task<> ReturnFromNewLife(PLOTTYPE mode) {
  co_await OpenView<VitalSpiritView>();
  switch (mode) {
    case PLOTTYPE::PlotType2:
      co_await OpenView<MysteryView>();
      break;
    case PLOTTYPE::PlotType3:
      co_await OpenView<SelectBigPlotView>();
      break;
    case PLOTTYPE::PlotType4:
      co_await OpenView<DovOrozOvoView>();
      break;
    default:
      break;
  }
}

}  // namespace

void ResetHoldingsForNewLife() {
  Global<OwedByNewLife>() = {};
  GetSystem<AchieveSystem>().isUseAdd10Ad = false;
  GetSystem<ItemBagSystem>().initEachGame();
  GetSystem<TreasureSystem>().initEachGame();
  GetSystem<FetterSystem>().initEachGame();
  GetSystem<ZhenFaSystem>().initEachGame();
  GetSystem<FuLuSystem>().initEachGame();
  GetSystem<ConsumableSystem>().initEachGame();
  GetModel<GeneralSoulModel>().ClearLifeSouls();
}

void AbandonNewLife() {
  CloseView<CharacterSelectView>();
  CloseView<ImmortalSelectView>();
  CloseView<FemaleLeadSelectView>();
  CloseView<AssignAttrView>();
  ResetHoldingsForNewLife();
  GetModel<GeneralSoulModel>().AttrsCtrl.Reset();
  GetModel<PartnerModel>().starSelectedIdex = 0;
  CurrentLife().ResetValue();
  RuleStreams::ForgetUnkeptLife();
  ReturnFromNewLife(PlotManager::Instance().PlotType);
}

void EndowNewLife(const StartingPoints& points, int soulId) {
  GlobalUserData& life = CurrentLife();
  auto& achievements = GetSystem<AchieveSystem>();
  life.AsignAttrList.clear();
  for (size_t i = 0; i < StartingPoints::kAttrs.size(); ++i) {
    life.AllAttrsCtrl.AddValue(StartingPoints::kAttrs[i], points.ValueOf(i), "origin");
    life.AsignAttrList.push_back(points.ValueOf(i));
  }
  achievements.InitTotalArr = std::accumulate(life.AsignAttrList.begin(), life.AsignAttrList.end(), 0, &SaturatingAdd);

  GetSystem<GeneralSoulSystem>().initEachGame(soulId);
  achievements.AddAttr(GetModel<AchievementModel>().preSelect);
  GetSystem<PartnerSystem>().AddPartnerAttrToUserdataManager();
  GetSystem<WelkinSystem>().InitEachGame();
  GetSystem<PartnerSystem>().InitEachGame();
  PlotManager::Instance().ResetValue();
}

void OweVoucherForNewLife() {
  Global<OwedByNewLife>().voucher = true;
}

bool IsVoucherOwedByNewLife() {
  return Global<OwedByNewLife>().voucher;
}

// An offer naming a soul that the tables no longer have is no offer: the screen draws a new one.
std::vector<int> KeptSoulOffer() {
  const SoulOfferData* kept = StorageManager::GetStorageModel<SoulOfferData>();
  if (!kept) return {};
  const auto& souls = GetSystem<GeneralSoulSystem>();
  const bool isKnown = std::ranges::all_of(kept->Souls, [&souls](int id) { return souls.getSoulBaseCfg(id); });
  return isKnown ? kept->Souls : std::vector<int>();
}

void KeepSoulOffer(std::vector<int> souls) {
  StorageManager::GetOrCreateStorageModel<SoulOfferData>().Souls = std::move(souls);
  StorageManager::SaveData();
}

void ChargeNewLife() {
  // Nothing on the start screens spends vouchers, so the one promised there is still in the bag.
  if (std::exchange(Global<OwedByNewLife>().voucher, false)) ItemHelper::UseItem(kVoucherItemId, 1);
  // The life has taken a soul of the offer: the next one draws its own, and the life's first write forgets this one.
  if (auto* kept = StorageManager::GetStorageModel<SoulOfferData>()) {
    kept->Souls.clear();
    StorageManager::SaveData();
  }
  auto& user = GetModel<UserModel>();
  switch (PlotManager::Instance().PlotType) {
    case PLOTTYPE::PlotType1:
    case PLOTTYPE::PlotType3:
      user.ChangePower(-StaminaCostOfLife());
      AddTaskProgress(TaskConst::Rebirth);
      break;
    case PLOTTYPE::PlotType2:
      AddTaskProgress(TaskConst::ChallengeMystery);
      break;
    case PLOTTYPE::PlotType4:
      user.ChangePower(-StaminaCostOfLife());
      break;
  }
}

int StaminaCostOfLife() {
  switch (PlotManager::Instance().PlotType) {
    case PLOTTYPE::PlotType1:
    case PLOTTYPE::PlotType3:
      return ConfigManager::Constants().ConsumePowerNum;
    case PLOTTYPE::PlotType4:
      return DovOrozOvoSystem::CostOf(GetModel<DovOrozOvoModel>().Difficulty);
    default:
      return 0;
  }
}

}  // namespace Game
