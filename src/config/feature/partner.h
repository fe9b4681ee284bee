// Partners and their relics.
#pragma once

#include <string>
#include <vector>

#include "config/core/item.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "config/find_by.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace cfg::Partners {

// One favour stage of one partner.
struct PartnerDefine {
  int ID = 0;
  int PartnerID = 0;
  std::string Name;
  int Sex = 0;    // picks the bond animation
  int Stage = 0;  // from 0
  std::string StageName;
  std::string Description;
  std::vector<std::string> Conversations;
  std::vector<std::string> AudioSources;  // empty, or parallel to Conversations
  std::string FirstPredicationDescription;
  std::string SecondPredicationDescription;
  std::string FavorabilityAttrDescription;
  int PredicateFavorability = 0;  // favour to the next stage, 0 at the last
  std::vector<Role::AddAttr> FavorabilityGains;
  std::string PlotAttrDescription;
  std::vector<Role::AddAttr> ToFabaoAddAttr;
  std::vector<Role::AddAttr> PlotAddAttr;
  std::vector<int> PredicatePlot;  // plots to have seen for the second condition
  std::vector<int> Gifts;          // preferred gifts, which count twice
  std::string IconImageResources;  // sprite in "PartnerIconAtlas"
  std::string MainIcon;
  std::string FigurResources;  // skeleton of the figure
  Engine::Vec2 Pos;
  float Scale = 0;
  Engine::Vec2 SelectPos;
  float SelectScale = 0;
  Engine::Vec2 PanalPos;
  float PanalScale = 0;
  mutable bool IsShowFirstPredicationDescription = false;  // kept up to date by the partner model
  mutable bool IsShowSecondPredicationDescription = false;
  std::vector<std::string> ADContents;       // unread
  std::vector<std::string> ADConversations;  // unread

  MORVATH_FIELDS(ID, PartnerID, Name, Sex, Stage, StageName, Description, Conversations, AudioSources,
                 FirstPredicationDescription, SecondPredicationDescription, FavorabilityAttrDescription,
                 PredicateFavorability, FavorabilityGains, PlotAttrDescription, ToFabaoAddAttr, PlotAddAttr,
                 PredicatePlot, Gifts, IconImageResources, MainIcon, FigurResources, Pos, Scale, SelectPos, SelectScale,
                 PanalPos, PanalScale, IsShowFirstPredicationDescription, IsShowSecondPredicationDescription,
                 ADContents, ADConversations)
  MORVATH_KINDS({kind::Free,
                 "PartnerID Sex Stage PredicatePlot Gifts Pos Scale SelectPos SelectScale PanalPos PanalScale"},
                {kind::Amount, "PredicateFavorability"})
};

// One level within a relic's stage.
struct RelicLevelData {
  std::string StageName;
  int Level = 0;  // from 1
  std::string AddAttrDesc;
  std::vector<Role::AddAttr> AddAttrToRole;
  std::vector<item::Simple> ConsumeGoods;

  MORVATH_FIELDS(StageName, Level, AddAttrDesc, AddAttrToRole, ConsumeGoods)
  MORVATH_KINDS({kind::Free, "Level"})
};

// One stage of a relic.
struct RelicStageData {
  int Stage = 0;           // from 1
  int ConditionStage = 0;  // favour stage needed to enter it
  std::string ExclusiveUnLockDesc;
  std::string ConditionDesc;
  std::vector<Partners::RelicLevelData> RelicLevelData;
  std::vector<Role::AddAttr> ExclusiveAddToRoleAttr;
  std::vector<Role::AddAttr> ExclusiveAddToFaBaoAttr;
  std::string ExclusiveAddAttrDesc;

  // The entry with this Level, or null.
  const Partners::RelicLevelData* RelicLevelData_Index(int level) const {
    return FindBy(RelicLevelData, &Partners::RelicLevelData::Level, level);
  }

  MORVATH_FIELDS(Stage, ConditionStage, ExclusiveUnLockDesc, ConditionDesc, RelicLevelData, ExclusiveAddToRoleAttr,
                 ExclusiveAddToFaBaoAttr, ExclusiveAddAttrDesc)
  MORVATH_KINDS({kind::Free, "Stage ConditionStage"})
};

// A partner's relic.
struct PartnerRelicCfg {
  int ID = 0;
  int PartnerID = 0;
  std::string Name;
  int PieceID = 0;
  std::string ResStr;  // skeleton of the relic
  std::vector<Partners::RelicStageData> RelicStageData;

  const item::ItemCfg* PieceID_Ref = nullptr;

  // The entry with this Stage, or null.
  const Partners::RelicStageData* RelicStageData_Index(int stage) const {
    return FindBy(RelicStageData, &Partners::RelicStageData::Stage, stage);
  }

  MORVATH_FIELDS(ID, PartnerID, Name, PieceID, ResStr, RelicStageData)
  MORVATH_KINDS({kind::Free, "PartnerID PieceID"})
};

}  // namespace cfg::Partners
