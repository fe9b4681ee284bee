/*
 * Holds the leads' favour for the show screens, grouping the table's rows by partner and working
 * out stages, bonuses and the reward's cooldown from it.
 */
#include "game/companions/female_lead/partner_manager.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "framework/utils/time_util.h"
#include "game/state/life/global_user_data.h"

namespace Game {

// The last reached row wins, so rows must stand in rising order of need. With needs 100, 400 and
// 900, a favour of 500 gives the second.
const PartnerDefine& Partner::Stage() const {
  const PartnerDefine* highest = stages.front();
  for (const PartnerDefine* stage : stages) {
    if (HasReached(*stage)) highest = stage;
  }
  return *highest;
}

PartnerManager::PartnerManager() {
  // Only pointers to the rows are kept, so the tables must outlive the manager.
  for (const PartnerDefine& row : ConfigManager::Tables().Partner) partnerInfos[row.PartnerID].stages.push_back(&row);
  if (!partnerInfos.empty()) curPartnerID = partnerInfos.begin()->first;
}

AttrMap PartnerManager::RoleGains() const {
  AttrMap gains;
  for (const auto& [id, partner] : partnerInfos) {
    for (const PartnerDefine* stage : partner.stages) {
      // Every stage reached adds its gains, not just the highest.
      if (partner.HasReached(*stage)) SumBonuses(gains, stage->FavorabilityGains);
    }
  }
  return gains;
}

// Zero or less once the reward is due. The last time starts at 0, so the first reward needs no
// wait.
double PartnerManager::SecondsToNextReward() const {
  return lastWatchAdTime_ + GlobalUserData::addFemaleFavorabilityInterval - TimeUtil::CurrentUnixTime();
}

void PartnerManager::GiveReward() {
  int& favour = currPartner().favorability;
  favour = SaturatingAdd(favour, GlobalUserData::addFemaleFavorabilityReward);
  lastWatchAdTime_ = TimeUtil::CurrentUnixTime();
}

}  // namespace Game
