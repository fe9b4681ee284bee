/*
 * Keeps each partner's favour and derives from it her stage and the bonuses she gives.
 * partnerFavorability is the source; ConfirmStagesAndGains rebuilds partnerStage and totalGains
 * from it after loading and after a gift. AddFavorability changes the favour, then announces it at
 * once or after the save. The attribute methods also ask which plots were seen, and relic ranks
 * are kept apart as text.
 */
#include "game/companions/partner/partner_model.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "engine/format/parse.h"
#include "engine/format/text.h"
#include "game/companions/companion_events.h"
#include "game/companions/partner/partner_system.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/life/user_data_manager.h"
#include "storage/game_storage_system.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

Task<> AnnounceOnceKept(int partnerID, bool hasRisen) {
  co_await StorageManager::Keep();
  // The model is looked up after the wait, so no reference to it is held across the suspension.
  GetModel<PartnerModel>().AnnounceFavour(partnerID, hasRisen);
}

int StageAt(int favour, const PartnerRows& stages) {
  for (const PartnerDefine* row : stages) {
    favour = SaturatingSub(favour, row->PredicateFavorability);
    // With needs of 100, 200 and 0, a favour of 150 leaves 50 after the first stage and falls
    // below 0 in the second, which is the answer. Exactly 100 leaves 0 and is already the second
    // stage. A need of 0 ends the walk, as nothing leads beyond that stage.
    if (row->PredicateFavorability == 0 || favour < 0) return row->Stage;
  }
  return stages.back()->Stage;
}

bool HasSeenAll(std::span<const int> plots) {
  // A row that names no plots counts as seen, since all_of is true for an empty list.
  return std::ranges::all_of(plots, [](int plot) { return UserDataManager::Instance().HasSeenPlot(plot); });
}

bool MeetsBothConditions(const PartnerDefine& row) {
  return row.IsShowFirstPredicationDescription && row.IsShowSecondPredicationDescription;
}

}  // namespace

void PartnerModel::AfterLoadData() {
  // The lead belongs to the life being played: one that was chosen for a life that never began, before a kill, goes.
  if (!GameStorageSystem::IsHasData()) selectedID = 0;
  // Cleared so that a second load doesn't append the rows again.
  partnerDefines.clear();
  for (const PartnerDefine& row : ConfigManager::Tables().Partner) {
    partnerDefines[row.PartnerID].push_back(&row);
    // A loaded favour stays as it is, and a partner that the save doesn't know starts at 0. The
    // lookups with at() rely on this entry.
    partnerFavorability.try_emplace(row.PartnerID, 0);
  }
  ConfirmStagesAndGains();
}

void PartnerModel::AfterDownload() {
  GetSystem<PartnerSystem>().InitRelic();
}

void PartnerModel::ConfirmStagesAndGains() {
  // Built up from nothing each time; adding to the old totals would count the same stages twice.
  totalGains.clear();
  for (const auto& [id, stages] : partnerDefines) {
    const int stage = partnerStage[id] = StageAt(partnerFavorability.at(id), stages);
    for (const PartnerDefine* row : stages) {
      // Bonuses add up: at stage 2 those of stages 0 and 1 still count.
      if (row->Stage <= stage) SumBonuses(totalGains, row->FavorabilityGains);
    }
  }
}

std::vector<int> PartnerModel::PartnerIds() const {
  std::vector<int> ids;
  for (const auto& [id, stages] : partnerDefines) ids.push_back(id);
  return ids;
}

const PartnerDefine* PartnerModel::GetCurPartnerDefineByPartnerID(int partnerID) const {
  const PartnerRows* stages = partnerDefines.TryGet(partnerID);
  // The stage serves as an index here, so a partner's stages must be numbered from 0 in the order
  // of her rows.
  return stages ? stages->at(partnerStage.at(partnerID)) : nullptr;
}

std::string PartnerModel::GetCurPartnerResByPartnerID(int partnerID) const {
  const PartnerDefine* row = GetCurPartnerDefineByPartnerID(partnerID);
  return row ? row->FigurResources : std::string();
}

int PartnerModel::GetCurPartnerJinDuByPartnerId(int partnerID) const {
  // The favour at which the current stage began: at stage 2 it is the needs of the first two rows.
  return NeedOfFirstStages(partnerID, GetCurPartnerStageByPartnerID(partnerID));
}

int PartnerModel::GetTotalFavorabilityNeed(int partnerID) const {
  return NeedOfFirstStages(partnerID, partnerDefines.GetOr(partnerID).size());
}

int PartnerModel::NeedOfFirstStages(int partnerID, size_t count) const {
  int need = 0;
  // The count must not exceed the number of her rows. A count of 0 gives 0 without looking the
  // partner up.
  for (size_t i = 0; i < count; ++i)
    need = SaturatingAdd(need, partnerDefines.at(partnerID).at(i)->PredicateFavorability);
  return need;
}

void PartnerModel::AddFavorability(int partnerID, int giftID, bool isDouble, bool isSave) {
  const cfg::item::ItemGiftCfg* gift = ConfigManager::Tables().Gift.GetOrDefault(giftID);
  if (!gift || !partnerDefines.contains(partnerID)) return;
  int& favour = partnerFavorability.at(partnerID);
  // Stops at the limit of int instead of overflowing, which could turn a huge favour negative and
  // throw her back to the first stage.
  favour = SaturatingAdd(favour, SaturatingMul(gift->AddFavorability, isDouble ? 2 : 1));

  // Read before ConfirmStagesAndGains overwrites it, as only the comparison tells whether this
  // gift raised her.
  const int before = partnerStage.at(partnerID);
  ConfirmStagesAndGains();
  const int stage = partnerStage.at(partnerID);
  if (stage > before) AddTaskProgress(TaskKey(TaskConst::PartnerStage, stage));
  // A gift of a hold is shown as it goes, and saved at the hold's end; any other is shown once it is on the disk.
  if (!isSave) return AnnounceFavour(partnerID, stage > before);
  // Saved before AnnounceOnceKept begins to wait, so that the wait covers this gift.
  SaveData();
  AnnounceOnceKept(partnerID, stage > before);
}

void PartnerModel::AnnounceFavour(int partnerID, bool hasRisen) {
  SendEvent<PartnerFavorabilityChangeEvent>();
  if (hasRisen) StageRose.InvokeGuarded(partnerID);
  RefreshFavorability.InvokeGuarded(partnerID);
}

// Besides listing the rows, this sets their two flags, which are mutable members of the shared
// config rows. A row without an attribute description is left out and its flags are not touched.
PartnerRows PartnerModel::SetPartnerEfffectDesByPartnerID(int partnerID) const {
  PartnerRows described;
  for (const PartnerDefine* row : partnerDefines.GetOr(partnerID)) {
    if (row->FavorabilityAttrDescription.empty()) continue;
    row->IsShowFirstPredicationDescription = partnerStage.at(partnerID) >= row->Stage;
    row->IsShowSecondPredicationDescription = HasSeenAll(row->PredicatePlot);
    described.push_back(row);
  }
  return described;
}

AttrMap PartnerModel::UpdatePartnerRoleGains(int partnerID) const {
  // Called for the flags alone. They hold what the last call found, and the stage or the plots
  // seen may have changed since.
  SetPartnerEfffectDesByPartnerID(partnerID);
  AttrMap gains;
  for (const PartnerDefine* row : partnerDefines.GetOr(partnerID)) {
    // The favour's bonuses need only the stage; those of the plot also need its plots seen.
    if (row->IsShowFirstPredicationDescription) SumBonuses(gains, row->FavorabilityGains);
    if (MeetsBothConditions(*row)) SumBonuses(gains, row->PlotAddAttr);
  }
  return gains;
}

AttrMap PartnerModel::UpdatePartnerFabaoGains(int partnerID) const {
  SetPartnerEfffectDesByPartnerID(partnerID);
  AttrMap gains;
  for (const PartnerDefine* row : partnerDefines.GetOr(partnerID)) {
    if (MeetsBothConditions(*row)) SumBonuses(gains, row->ToFabaoAddAttr);
  }
  return gains;
}

RelicRank PartnerModel::GetRelicCurStageAndLevelByPartnerId(int id) const {
  constexpr RelicRank kUnreadable{-1, -1};
  const std::string* text = PartnerRelicCurStageAndLevelDict.TryGet(id);
  // No entry gives the default rank, while unreadable text gives -1 for both numbers: "2_5" is
  // stage 2 at level 5, but "2" and "x_5" are unreadable.
  if (!text) return {};
  const auto parts = Split(*text, '_');
  if (parts.size() < 2) return kUnreadable;
  const std::optional<int> stage = TryParse<int>(parts[0]);
  const std::optional<int> level = TryParse<int>(parts[1]);
  return stage && level ? RelicRank{*stage, *level} : kUnreadable;
}

void PartnerModel::SetRelicCurStageAndLevel(int id, RelicRank rank) {
  // Must keep the form that GetRelicCurStageAndLevelByPartnerId splits at the underscore, stage
  // first.
  PartnerRelicCurStageAndLevelDict[id] = fmt::format("{}_{}", rank.stage, rank.level);
  SaveData();
}

}  // namespace Game
