/*
 * Applies the rules of gifts, stages and relics on top of PartnerModel, which holds the saved
 * favour, relic ranks and chosen lead. A gift passes from the bag through GiveGift to the model.
 * Relic steps are taken on the Relic objects kept here, and the new rank is written back to the
 * model. For a new life, ChooseFemaleLead, AddPartnerAttrToUserdataManager and InitEachGame add
 * the gains to the stores, and ChooseFemaleLead has to run before InitEachGame, which reads the
 * lead it stored.
 */
#include "game/companions/partner/partner_system.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/companions/companion_events.h"
#include "game/companions/level_tasks.h"
#include "game/items/souls/general_soul_system.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/shown_once_kept.h"

namespace Game {
namespace {

void AddPartnerGains(AllAttrsCtrl& store, const AttrMap& gains) {
  for (const auto& [type, value] : gains) store.AddValue(type, value, "Partner");
}

}  // namespace

void PartnerSystem::OnInit() {
  model_ = &GetModel<PartnerModel>();
  // InitRelic reads the partners and their ranks through model_, so the pointer must be set first.
  InitRelic();
}

std::vector<GiftData> PartnerSystem::GetCurPartnerGifts() const {
  std::vector<GiftData> gifts;
  for (const Item* item : ItemHelper::GetItemListByJumpType(cfg::item::JumpType::JumpToFriend, OutsideBag)) {
    if (item->LeftNum <= 0 || !ConfigManager::Tables().Gift.Contains(item->ID)) continue;
    gifts.push_back({item->ID, IsFavourite(item->ID), item->LeftNum, item->Cfg->Quality});
  }
  // The pair compares isDouble before quality, so a favourite of the lowest quality still stands
  // before any other gift of the highest. Gifts equal in both keep the order in which they were
  // collected.
  std::ranges::stable_sort(gifts, std::greater(),
                           [](const GiftData& gift) { return std::pair(gift.isDouble, gift.quality); });
  return gifts;
}

bool PartnerSystem::IsFavourite(int giftID) const {
  const PartnerDefine* stage = model_->GetCurPartnerDefineByPartnerID(currPartnerID);
  return stage && std::ranges::count(stage->Gifts, giftID) > 0;
}

bool PartnerSystem::IsFavorabilityFull(int partnerID) const {
  return model_->partnerFavorability.GetOr(partnerID) >= model_->GetTotalFavorabilityNeed(partnerID);
}

void PartnerSystem::AddFavorability(int giftID, bool isDouble, bool isSave) {
  model_->AddFavorability(currPartnerID, giftID, isDouble, isSave);
}

bool PartnerSystem::GiveGift(int giftID, bool isSave) {
  // Fullness is tested first, so that no gift leaves the bag when her favour has nothing left to
  // gain.
  if (IsFavorabilityFull() || !ItemHelper::UseItem(giftID, 1, isSave)) return false;
  // Whether it is a favourite is judged by the stage she is in before this gift, even if the gift
  // then lifts her to the next.
  AddFavorability(giftID, IsFavourite(giftID), isSave);
  return true;
}

StageFavour PartnerSystem::GetFavorabilityByID(int partnerID) const {
  const PartnerDefine* stage = model_->GetCurPartnerDefineByPartnerID(partnerID);
  if (!stage) return {};
  const int spent = model_->GetCurPartnerJinDuByPartnerId(partnerID);
  // Favour is stored as one running total over all stages. With 130 stored, 100 taken by completed
  // stages and a present stage that needs 80, this gives 30 of 80.
  return {SaturatingSub(model_->partnerFavorability.at(partnerID), spent), stage->PredicateFavorability};
}

std::vector<PartnerItemData> PartnerSystem::GetPartnersList() const {
  std::vector<PartnerItemData> list;
  for (const auto& [id, stages] : model_->partnerDefines) {
    const PartnerDefine& now = *model_->GetCurPartnerDefineByPartnerID(id);
    // Stage doubles as the index into her rows. With five rows, stage 4 gives min(5, 4) = 4, so a
    // partner at her last stage is listed with that stage as her next one too.
    const PartnerDefine& next = *stages[std::min<size_t>(now.Stage + 1, stages.size() - 1)];
    const auto [have, need] = GetFavorabilityByID(id);
    list.push_back({id, now.Name, now.IconImageResources, now.StageName, next.StageName, have, need});
  }
  return list;
}

void PartnerSystem::CheckTask() const {
  std::vector<int> stages;
  for (const auto& [id, stage] : model_->partnerStage) stages.push_back(stage);
  ReportLevelCounts(TaskConst::PartnerStage, stages);
}

void PartnerSystem::InitRelic() {
  // Every Relic is built anew, so a pointer taken earlier from GetRelicByPartnerId must not be
  // kept across this call.
  relics_.clear();
  for (const int id : model_->PartnerIds()) {
    const RelicRank rank = model_->GetRelicCurStageAndLevelByPartnerId(id);
    if (rank.stage < 0) {
      Log::Warning("The relic of partner {} is saved as \"{}\"; it starts asleep", id,
                   model_->PartnerRelicCurStageAndLevelDict.at(id));
    }
    // An unreadable rank of (-1, -1) lies below the first level, (1, 1), so the constructor takes
    // no step and the relic stays at (0, 0).
    relics_.try_emplace(id, id, rank);
  }
}

bool PartnerSystem::UpRelicByPartnerId(int id) {
  Relic* relic = relics_.TryGet(id);
  if (!relic || !relic->HasMaterials()) return false;
  // The name is read before Step, because StepName describes the step to come: waking a relic must
  // report 唤醒, not the 祭练 or 突破 that follows.
  const std::string toast = relic->StepName() + "成功";
  model_->SetRelicCurStageAndLevel(id, relic->Step());
  // After Step the current level is the one that HasMaterials tested as the next, so the goods
  // used are those that were checked. They are taken without saving, and the bag is saved once at
  // the end.
  for (const auto& [item, count] : relic->GetCurLevelData()->ConsumeGoods) ItemHelper::UseItem(item, count, false);
  ItemHelper::SaveData();
  SendOnceKept(RelicViewRefreshEvent{id}, toast);
  return true;
}

AttrMap PartnerSystem::GetAddAttrDictByPartnerId(int id) const {
  AttrMap sums;
  if (const Relic* relic = GetRelicByPartnerId(id)) relic->SumLevelBonuses(sums);
  return sums;
}

AttrMap PartnerSystem::GetAllAddAttrDict() const {
  AttrMap sums;
  for (const auto& [id, relic] : relics_) relic.SumLevelBonuses(sums);
  return sums;
}

std::vector<RelicAttrData> PartnerSystem::GetRelicAttrDataByPartnerId(int id) const {
  const Relic* relic = GetRelicByPartnerId(id);
  if (!relic) return {};
  std::vector<RelicAttrData> rows;
  for (const RelicStageData& stage : relic->Stages()) {
    rows.push_back({stage.Stage, relic->HasCompleted(stage), stage.ExclusiveUnLockDesc, stage.ExclusiveAddAttrDesc});
  }
  return rows;
}

void PartnerSystem::ChooseFemaleLead(int partnerID) {
  model_->starSelectedIdex = partnerID;
  model_->SaveData();
  AddPartnerGains(CurrentLife().AllAttrsCtrl, model_->UpdatePartnerRoleGains(partnerID));
  AddPartnerGains(GetModel<GeneralSoulModel>().AttrsCtrl, model_->UpdatePartnerFabaoGains(partnerID));
  // The souls are refreshed last, when her gains are already in their store.
  GetSystem<GeneralSoulSystem>().RefreshBaseAttr();
}

void PartnerSystem::AddPartnerAttrToUserdataManager() const {
  AddPartnerGains(CurrentLife().AllAttrsCtrl, model_->totalGains);
}

void PartnerSystem::InitEachGame() const {
  for (const auto& [id, relic] : relics_) {
    relic.DoEffect();
    // Levels count for every partner's relic, but the bonuses of completed stages only for the
    // lead's.
    if (id == model_->starSelectedIdex) relic.DoExclusiveEffect();
  }
}

}  // namespace Game
