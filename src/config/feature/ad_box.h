// Reward boxes opened by watching advertisements.
#pragma once

#include "config/core/item.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg {

enum class ADBoxType { LingYu = 1, Universal, Weapon, Gift, Danyao, QiXingGong, PartnerRelic };
MORVATH_ENUM(ADBoxType, LingYu, Universal, Weapon, Gift, Danyao, QiXingGong, PartnerRelic)

enum class ADBoxViewType { WelkinType = 1, ShenMiType, PartnerType };
MORVATH_ENUM(ADBoxViewType, WelkinType, ShenMiType, PartnerType)

}  // namespace cfg

namespace cfg::AdBox {

// One kind of box.
struct AdBoxSettingCfg {
  int ID = 0;
  ADBoxViewType ViewType = ADBoxViewType::WelkinType;
  ADBoxType Type = ADBoxType::LingYu;
  int DayWatchTimes = 0;        // openings a day
  int GetTimes = 0;             // picks per opening
  mutable int TotalWeight = 0;  // set by the mall model

  MORVATH_FIELDS(ID, ViewType, Type, DayWatchTimes, GetTimes, TotalWeight)
  MORVATH_KINDS({kind::Free, "TotalWeight"}, {kind::Amount, "DayWatchTimes GetTimes"})
};

// One possible reward of a box.
struct BoxRewardCfg {
  int ID = 0;
  int ItemID = 0;
  int RewardNum = 0;
  int Weight = 0;

  const item::ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, ItemID, RewardNum, Weight)
  MORVATH_KINDS({kind::Free, "ItemID"}, {kind::Amount, "RewardNum"}, {kind::Weight, "Weight"})
};

}  // namespace cfg::AdBox
