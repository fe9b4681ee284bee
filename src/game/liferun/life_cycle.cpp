#include "game/liferun/life_cycle.h"

#include "config/config_manager.h"
#include "game/companions/companion_screens.h"
#include "game/companions/partner/partner_model.h"
#include "game/hub/hub_screens.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/items/bag/item_bag_system.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/settlement/settlement_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/mall/mall_system.h"
#include "game/state/life/stored_tables.h"
#include "game/state/life/user_data_manager.h"
#include "storage/storage_manager.h"
#include "ui/audio/audio_manager.h"

namespace Game {
namespace {

// The period's bonuses come back with the attributes. A life without a period keeps 0.
struct PeriodShare {
  int PeriodID = 0;

  MORVATH_FIELDS(PeriodID)
  static constexpr auto kRows = DeclareRows("", Names("PeriodID", kPeriods).OrNone(0));
};

class PeriodStorage final : public IStorageOperation {
  void CheckData(const GlobalStorageSaveData& save) const override { save.Read<PeriodShare>(); }
  void MakeData(GlobalStorageSaveData& save) override {
    const cfg::PeriodDefine* period = CurrentLife().PromotionCtrl.CurPeriodDefine();
    save.Write(PeriodShare{period ? period->ID : 0});
  }
  void UseData(const GlobalStorageSaveData& save) override {
    CurrentLife().PromotionCtrl.SetPeriod(save.Read<PeriodShare>().PeriodID, false);
  }
};

int RelicPieceOfTheLead() {
  const int lead = GetModel<PartnerModel>().starSelectedIdex;
  const auto* relic = ConfigManager::Tables().PartnerRelic.FindBy(&cfg::Partners::PartnerRelicCfg::PartnerID, lead);
  return relic ? relic->PieceID : 0;
}

void AbandonStoredLife() {
  GetSystem<ItemBagSystem>().initEachGame();
  GameStorageSystem::ClearData();
  GetModel<PartnerModel>().starSelectedIdex = 0;
}

// A stored life whose shares do not decode, or do not fit the tables, cannot be continued. It is given up as the
// player's cancel would give it up, so that nothing half restored is left in play, and the player is told why.
void ResumeStoredLife() {
  const auto giveUp = [](const std::exception& error, const std::string& toast) {
    Log::Warning("The stored life cannot be continued, and is given up: {}", error.what());
    AbandonStoredLife();
    ShowToast(toast);
  };
  try {
    GameStorageSystem::LoadData();
  } catch (const LifeMisfitError& error) {
    return giveUp(error, fmt::format("上次轮回数据与当前游戏数据不符（{}），无法继续", error.Reason()));
  } catch (const std::exception& error) {
    return giveUp(error, "上次轮回数据已损坏，无法继续");
  }
  CloseView<VitalSpiritView>();
  OpenView<MainView>(MainViewParam{.IsCache = true});
}

// The settlement is decided in the frame the life ends, not when its screen comes up: its write begins at once, and
// its screen shows what was drawn only once that write is on the disk. Until then a kill finds the life as it stood
// before its end, of which the player has seen no settlement; from then on no start offers the life again, and a start
// after a quit or a kill pays what was drawn.
Task<> OpenSettlement(FinishViewParam param) {
  GetSystem<BattleSystem>().Reset();
  CloseView<BattleView>();
  CloseView<ImmortalSelectTalentView>();
  GetSystem<SettlementSystem>().Settle(param.isSucc, param.isLocked);
  co_await StorageManager::Keep();
  OpenView<FinishView>(param);
}

}  // namespace

void RegisterLifeRunStorage() {
  GameStorageSystem::Register(&Global<PeriodStorage>());
  GameStorageSystem::Register(&PlotManager::Instance());
  GameStorageSystem::Register(&GetSystem<BattleSystem>());
}

GoodsSource GoodsSourceOf(PLOTTYPE plotType, int difficulty, int bigPlotId) {
  GoodsSource source{.plotType = plotType,
                     .difficulty = difficulty,
                     .bigPlotId = bigPlotId,
                     .ssBonus = GetSystem<MallSystem>().GetAddRewardWeights(),
                     .relicPieceId = RelicPieceOfTheLead()};
  if (plotType == PLOTTYPE::PlotType2) {
    source.mysteryPassReward = GetSystem<MysterySystem>().GetPassRewardListByDifficult(difficulty);
  }
  return source;
}

void StaticHelper::ContinueGame() {
  if (!GameStorageSystem::IsHasData()) return;
  ShowAlert({.title = "提示",
             .content = "有上次轮回数据，是否继续，取消会清除上次数据",
             .btnConfirmCallback = &ResumeStoredLife,
             .btnCancelCallback = &AbandonStoredLife});
}

void StaticHelper::DeadAction(bool isLifeOver) {
  if (CurrentLife().HasEnded()) return;
  CurrentLife().IsDead = true;
  PlaySound("SFX/Die.mp3");
  OpenSettlement({.isDeadNatual = isLifeOver});
  GetSystem<MallSystem>().OpenBundleView();
}

void StaticHelper::SuccAction() {
  if (CurrentLife().HasEnded()) return;
  CurrentLife().IsSucc = true;
  OpenSettlement({.isSucc = true});
}

void StaticHelper::LockedAction(bool isTooLong) {
  if (CurrentLife().HasEnded()) return;
  CurrentLife().IsDead = true;
  OpenSettlement({.isLocked = true, .isTooLong = isTooLong});
}

}  // namespace Game
