// Items, the detail rows of each kind of item, and random packs. A detail row has its item's ID.
#pragma once

#include <string>
#include <vector>

#include "config/core/quality.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg::item {

// Where the go button of an item's tip leads.
enum class JumpType {
  JumpToNU,
  JumpToTreasure,
  JumpToExercises,
  JumpToPellet,
  JumpToZhenFa,
  JumpToFuLu,
  JumpToSummon,
  JumpToZhenYuan,
  JumpToFriend,
  JumpToNUByUse
};
MORVATH_ENUM(JumpType, JumpToNU, JumpToTreasure, JumpToExercises, JumpToPellet, JumpToZhenFa, JumpToFuLu, JumpToSummon,
             JumpToZhenYuan, JumpToFriend, JumpToNUByUse)

// Declared for the table format; no field has these types.
enum class ActionType { ADDPRO = 1, ADDTALENT };
enum class ActionRunType { RUN = 1 };

// An item (or random pack) with a count: every price, cost and reward. Id 0 means none.
struct Simple {
  int Id = 0;
  int Num = 0;

  MORVATH_FIELDS(Id, Num)
  MORVATH_KINDS({kind::Free, "Id"}, {kind::Amount, "Num"})
  bool operator==(const Simple&) const = default;
};

// One item.
struct ItemCfg {
  int ID = 0;
  std::string Name;
  std::string Flag;  // marks an account value that is held as an item, such as "power"
  item::JumpType JumpType{};
  int TabType = 0;  // tab of its bag, from 1
  int Type = 0;  // kind: 1 soul or piece, 2 technique, 3 formation or tree material, 4 talisman, 5 pill, 8 relic piece
  int BagType = 0;        // 0 none, 1 home bag, 2 bag of the life
  std::string ChildSign;  // "Power" for a stamina pill, or the tree a material feeds
  Simple BuyPrice;        // Id 0: cannot be sold
  Simple ExChange;        // what ExChangeRadio units convert into
  int ExChangeRadio = 0;
  Simple ExChange2;       // what one unit converts into as points
  std::string AltasName;  // atlas of the icon
  std::string Icon;
  TypeQuality Quality = TypeQuality::B;
  int MaxNum = 0;  // most that can be held, 0 for no cap
  std::string Desc;

  MORVATH_FIELDS(ID, Name, Flag, JumpType, TabType, Type, BagType, ChildSign, BuyPrice, ExChange, ExChangeRadio,
                 ExChange2, AltasName, Icon, Quality, MaxNum, Desc)
  MORVATH_KINDS({kind::Free, "TabType Type BagType"}, {kind::Amount, "ExChangeRadio MaxNum"})
};

// A technique that a character equips.
struct ItemTreasureCfg {
  int ID = 0;
  std::vector<Role::AddAttr> AddAttr;
  std::vector<Role::AddAttr> ToFabaoAttr;  // bonuses to the general souls
  std::string Desc;                        // unread
  std::vector<int> FetterIdList;
  int ItemID = 0;

  const ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, AddAttr, ToFabaoAttr, Desc, FetterIdList, ItemID)
  MORVATH_KINDS({kind::Free, "FetterIdList ItemID"})
};

// A formation.
struct ItemZhenFaCfg {
  int ID = 0;
  std::vector<Role::AddAttr> AddAttr;
  Role::AddAttr TalentAddAttr;             // granted on selling it, with the right talent node
  std::vector<Role::AddAttr> ToFabaoAttr;  // bonuses to the general souls
  std::string Desc;                        // unread
  std::vector<int> FetterIdList;
  int ItemID = 0;

  const ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, AddAttr, TalentAddAttr, ToFabaoAttr, Desc, FetterIdList, ItemID)
  MORVATH_KINDS({kind::Free, "FetterIdList ItemID"})
};

// A talisman. Its attributes count only in battle.
struct ItemFuLuCfg {
  int ID = 0;
  std::vector<Role::AddAttr> AddAttr;
  std::vector<Role::AddAttr> ToFabaoAttr;  // bonuses to the general souls
  std::string Desc;                        // unread
  std::vector<int> FetterIdList;
  int ItemID = 0;

  const ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, AddAttr, ToFabaoAttr, Desc, FetterIdList, ItemID)
  MORVATH_KINDS({kind::Free, "FetterIdList ItemID"})
};

// A pill taken during a life.
struct ItemConsumableCfg {
  int ID = 0;
  std::vector<Role::AddAttr> AddAttr;
  std::string Desc;  // unread
  int ItemID = 0;

  const ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, AddAttr, Desc, ItemID)
  MORVATH_KINDS({kind::Free, "ItemID"})
};

// An elixir of the vital spirit.
struct ItemElixirCfg {
  int ID = 0;
  int AddSpirit = 0;  // experience per unit
  int ItemID = 0;

  const ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, AddSpirit, ItemID)
  MORVATH_KINDS({kind::Free, "ItemID"}, {kind::Amount, "AddSpirit"})
};

// A gift for a partner.
struct ItemGiftCfg {
  int ID = 0;
  int AddFavorability = 0;
  int ItemID = 0;

  const ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, AddFavorability, ItemID)
  MORVATH_KINDS({kind::Free, "ItemID"}, {kind::Amount, "AddFavorability"})
};

// A stamina pill.
struct ItemPowerCfg {
  int ID = 0;
  int PowerNum = 0;
  int ItemID = 0;

  const ItemCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, PowerNum, ItemID)
  MORVATH_KINDS({kind::Free, "ItemID"}, {kind::Amount, "PowerNum"})
};

// An id that stands in a reward for an item drawn by quality.
struct ItemRandomCfg {
  int Id = 0;
  std::string Name;      // unread
  WeightMap WeightDict;  // stored as a map: each quality at most once
  std::vector<int> ContentList;

  std::vector<const ItemCfg*> ContentList_Ref;

  MORVATH_FIELDS(Id, Name, WeightDict, ContentList)
  MORVATH_KINDS({kind::Free, "ContentList"})
};

}  // namespace cfg::item
