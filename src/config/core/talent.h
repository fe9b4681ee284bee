// The talents of a life, and the account's four talent trees.
#pragma once

#include <string>
#include <vector>

#include "config/core/item.h"
#include "config/core/quality.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg {

// Techniques, formations, talismans, elixirs.
enum class TalentTreeType { GFTREE = 1, ZFTREE, FLTREE, DYTREE };
MORVATH_ENUM(TalentTreeType, GFTREE, ZFTREE, FLTREE, DYTREE)

// A passive bonus held for one life.
struct TalentDefine {
  int ID = 0;
  std::string Name;
  std::string Desc;
  std::string AttrDesc;
  TypeQuality Quality = TypeQuality::B;
  std::vector<Role::AddAttr> AddAttrs;
  std::vector<Role::AddAttr> ToFabaoAttr;   // bonuses to the general souls
  Role::AttrType AddValueByPlusAttr{};      // story gains of this attribute are 1 larger
  Role::AttrType AddValueByMinusAttr{};     // story losses of this attribute are 1 smaller
  Role::AttrType Over100Attr{};             // acts only while this attribute reaches OverXTalent
  int ADdWeight = 0;                        // unread
  float CommonRefreshCoinRadio = 0;         // unread
  float BRadio = 0;                         // unread
  float SRadio = 0;                         // unread
  int CommonRefreshSWeight = 0;             // unread
  Role::AttrType TalentAddAttrFromEquip{};  // unread
  int TalentAddAttrFromEquipRadio = 0;      // unread

  MORVATH_FIELDS(ID, Name, Desc, AttrDesc, Quality, AddAttrs, ToFabaoAttr, AddValueByPlusAttr, AddValueByMinusAttr,
                 Over100Attr, ADdWeight, CommonRefreshCoinRadio, BRadio, SRadio, CommonRefreshSWeight,
                 TalentAddAttrFromEquip, TalentAddAttrFromEquipRadio)
  MORVATH_KINDS({kind::Free,
                 "ADdWeight CommonRefreshCoinRadio BRadio SRadio CommonRefreshSWeight TalentAddAttrFromEquipRadio"})
};

// A line of a node's cell, lit while node Id has reached Lvl.
struct TalentTreeLink {
  int Dir = 0;  // which line, from 1
  int Id = 0;
  int Lvl = 0;

  MORVATH_FIELDS(Dir, Id, Lvl)
  MORVATH_KINDS({kind::Free, "Dir Id Lvl"})
};

// Node Id must have reached Lvl.
struct TalentTreeCondition {
  int Id = 0;
  int Lvl = 0;

  MORVATH_FIELDS(Id, Lvl)
  MORVATH_KINDS({kind::Free, "Id Lvl"})
};

// A node of a talent tree.
struct TalentTreeCfg {
  int ID = 0;
  std::string Name;
  TalentTreeType Type = TalentTreeType::GFTREE;
  int MaxLvl = 0;
  std::string Grade;
  std::string IconName;  // sprite in "TalentTreeAtlas"
  int Pos = 0;           // slot on the tree's screen, from 1
  std::vector<TalentTreeLink> LinkInfo;
  std::string Logic;  // name of the node's behaviour

  MORVATH_FIELDS(ID, Name, Type, MaxLvl, Grade, IconName, Pos, LinkInfo, Logic)
  MORVATH_KINDS({kind::Free, "Pos Grade"}, {kind::Amount, "MaxLvl"})
};

// One level of one node.
struct TalentTreeUpgradeCfg {
  int ID = 0;  // node × 100 + level
  int Lvl = 0;
  std::vector<TalentTreeCondition> PreCondition;  // tested when leaving this level
  item::Simple UpgradeCost;                       // paid to reach this level
  std::vector<Role::AddAttr> AddAttrs;
  std::vector<int> EffectValue;
  std::string Desc;
  int ItemID = 0;  // the node, not an item

  const TalentTreeCfg* ItemID_Ref = nullptr;

  MORVATH_FIELDS(ID, Lvl, PreCondition, UpgradeCost, AddAttrs, EffectValue, Desc, ItemID)
  MORVATH_KINDS({kind::Free, "Lvl EffectValue ItemID"})
};

}  // namespace cfg
