// General souls: collected by the account, carried with stars in a life.
#pragma once

#include <string>
#include <vector>

#include "config/core/item.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg::GeneralSoul {

// One general soul.
struct SoulBaseCfg {
  int ID = 0;
  std::vector<Role::AddAttr> BaseEffect;  // at level 1
  std::vector<int> FettersID;
  int ItemID = 0;
  std::vector<int> BuyPriceList;   // by stars and copies held, 0 to 4
  std::vector<int> SellPriceList;  // by star, from 1
  int PieceID = 0;

  const item::ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, BaseEffect, FettersID, ItemID, BuyPriceList, SellPriceList, PieceID)
  MORVATH_KINDS({kind::Free, "FettersID ItemID PieceID"}, {kind::Amount, "BuyPriceList SellPriceList"})
};

// A talent that a soul grants at one star.
struct SoulTalentCfg {
  std::string STalentID;
  int SoulID = 0;
  int Star = 0;
  int Level = 0;  // bracket of the soul's level: 1, 5, 10 and so on
  int TalentID = 0;

  MORVATH_FIELDS(STalentID, SoulID, Star, Level, TalentID)
  MORVATH_KINDS({kind::Free, "SoulID Star Level TalentID"})
};

}  // namespace cfg::GeneralSoul
