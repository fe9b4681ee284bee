#include "drive/grow_account.h"

#include "config/config_manager.h"
#include "game/companions/partner/partner_system.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/hub/welkin/welkin_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/mall/mall_system.h"
#include "game/mall/push/push_gift_system.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/progression/guide/guide_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

void FillBag() {
  constexpr int kOfEachCurrency = 50'000;
  constexpr int kOfEachItem = 60;
  for (const cfg::item::ItemCfg& item : ConfigManager::Tables().Item) {
    // Stamina has a cap, and experience turns into levels as it comes.
    if (item.BagType == InsideBag || item.Flag == ItemFlag::Power || item.Flag == ItemFlag::Soul) continue;
    ItemHelper::AddItem(item.ID, item.Flag.empty() ? kOfEachItem : kOfEachCurrency);
  }
}

// This opens every difficulty, and whatever else waits for a plot of the main story.
void SeeTheMainStory() {
  const cfg::Tables& tables = ConfigManager::Tables();
  for (const cfg::PlotTable* story : {&tables.Plot1_1, &tables.Plot1_2, &tables.Plot1_3}) {
    for (const auto& plot : *story) UserDataManager::Instance().MarkPlotSeen(plot.ID);
  }
}

void RaiseSouls() {
  constexpr int kSoulLevel = 15;
  GeneralSoulModel& souls = GetModel<GeneralSoulModel>();
  for (const SoulBaseCfg& soul : ConfigManager::Tables().SoulBase) souls.setSoulLevel(soul.ID, kSoulLevel, true);
  GetSystem<GeneralSoulSystem>().InitSoulBaseAttr();
  GetSystem<GeneralSoulSystem>().CheckTask();
}

// The month card and the weekly pass are running, and the gifts for every milestone reached are on sale.
void ShopInTheMall() {
  for (const auto* card : {&GetSystem<MallSystem>().MonthCardCfg(), &VipPass::Row(VipPass::Weekly)}) {
    MallSystem::BuyProductDirectly(card->ProductId, {}, card->PackageId);
  }
  GetSystem<PushGiftSystem>().CheckPushGift(false);
}

// Every other one, so that the lists show both kinds of row. They are recorded without their popups.
void EarnAchievements() {
  auto& model = GetModel<AchievementModel>();
  const auto& rows = ConfigManager::Tables().Achievement.DataList;
  for (size_t i = 0; i < rows.size(); i += 2) model.Unlock(rows[i].ID);
  model.SaveData();
  GetSystem<AchieveSystem>().CheckTask();
}

// The root of each tree at its top, and less and less after it.
void LearnTalents() {
  TalentTreeSystem& trees = GetSystem<TalentTreeSystem>();
  OrderedMap<cfg::TalentTreeType, int> nodesBefore;
  for (const cfg::TalentTreeCfg& node : ConfigManager::Tables().TalentTree) {
    for (int level = nodesBefore[node.Type]++; level < node.MaxLvl; ++level) trees.Upgrade(node.ID);
  }
}

void CourtThePartners() {
  constexpr int kStage = 2;
  constexpr int kRelicSteps = 4;
  PartnerModel& model = GetModel<PartnerModel>();
  PartnerSystem& partners = GetSystem<PartnerSystem>();
  for (const int id : model.PartnerIds()) {
    for (const auto& gift : ConfigManager::Tables().Gift) {
      if (model.GetCurPartnerStageByPartnerID(id) < kStage) model.AddFavorability(id, gift.ID, true, true);
    }
    for (int step = 0; step < kRelicSteps && partners.GetRelicByPartnerId(id)->IsNextStageUnLock(); ++step) {
      partners.UpRelicByPartnerId(id);
    }
  }
}

// The level is set rather than earned, so that no gift pops up over the screen that is being looked at.
void CultivateTheSpirit() {
  constexpr int kLevel = 40;
  constexpr int kPointsInEach = 8;
  auto& model = GetModel<VitalSpiritModel>();
  auto& system = GetSystem<VitalSpiritSystem>();
  const int before = std::exchange(model.Level, kLevel);
  model.UsedExp = system.GetTotalExp() / 2;
  system.ResetPoints();
  for (const auto add :
       {&VitalSpiritSystem::AddZH, &VitalSpiritSystem::AddQY, &VitalSpiritSystem::AddJJ, &VitalSpiritSystem::AddML}) {
    (system.*add)(kPointsInEach);
  }
  system.CheckTask();
  SendEvent(VitalSpiritLevelChangeEvent{.PrevLevel = before, .CurLevel = kLevel});
  SendEvent(VitalSpiritExpChangeEvent{});
}

void PlayTheSideModes() {
  constexpr int kFloors = 3;
  auto& mystery = GetModel<MysteryModel>();
  while (mystery.CurDifficult <= kFloors && !mystery.IsPassMaxDiffCult()) {
    mystery.PassDifficultList.push_back(mystery.CurDifficult);
    mystery.UpDifficult();
  }
  GetModel<DovOrozOvoModel>().ChangeBestRecord(1, 6);
  GetSystem<PushGiftSystem>().CheckPushGift(false);
}

// The first stage and half of the second.
void LearnTheWelkin() {
  constexpr int kNodes = 10;
  auto& welkin = GetSystem<WelkinSystem>();
  welkin.WelkinNodeInit();
  for (int i = 0; i < kNodes && welkin.GetCurId() != WelkinSystem::kNoNode; ++i) welkin.UpLevelById(welkin.GetCurId());
}

void FinishTheGuide() {
  std::vector<int>& completed = StorageManager::GetOrCreateStorageModel<GuideModel>().completedGroupIds;
  completed.clear();
  for (const cfg::GuideGroup& group : ConfigManager::Tables().TbGuide) completed.push_back(group.Id);
  CloseGuide();
}

}  // namespace

void GrowAccount() {
  FillBag();
  SeeTheMainStory();

  // Items
  RaiseSouls();

  // Companions
  LearnTalents();
  CourtThePartners();

  // The hub
  CultivateTheSpirit();
  PlayTheSideModes();
  LearnTheWelkin();

  // The mall
  ShopInTheMall();

  // Progression
  EarnAchievements();
  FinishTheGuide();
}

}  // namespace Game
