// The favour of the two show screens of the female leads. It is apart from the account's, and is never saved.
#pragma once

#include "engine/core/global.h"
#include "game/companions/partner/partner_model.h"

namespace Game {

struct Partner {
  // Here a row's PredicateFavorability is the whole favour that reaches it. The last row has none, and is not reached.
  bool HasReached(const PartnerDefine& stage) const {
    return stage.PredicateFavorability != 0 && stage.PredicateFavorability <= favorability;
  }
  // The highest stage reached, or her first.
  const PartnerDefine& Stage() const;

  PartnerRows stages;
  int favorability = 0;
};

class PartnerManager {
 public:
  static constexpr int totalFavorability = 20000;

  static PartnerManager& Instance() { return Global<PartnerManager>(); }
  PartnerManager();

  Partner& currPartner() { return partnerInfos.at(curPartnerID); }
  // Of the stages that all partners have reached.
  AttrMap RoleGains() const;

  double SecondsToNextReward() const;
  // Gives the current partner the favour of one reward.
  void GiveReward();

  OrderedMap<int, Partner> partnerInfos;  // in table order
  int curPartnerID = -1;

 private:
  double lastWatchAdTime_ = 0;  // Unix seconds
};

}  // namespace Game
