// The ways of play beside the main story: big plots, mystery floors and the chapter mode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/core/item.h"
#include "config/core/quality.h"
#include "config/field_kind.h"
#include "config/find_by.h"
#include "engine/core/fields.h"

namespace cfg::Plot {

// The subtypes of LockType. Each value is the type id that stands for it in the pack.
enum class LockKind {
  MainPlotDiff = -1227473588,
  MysteryDiff = 1594433623,
  SoulLevel = -299541372,
};
MORVATH_ENUM(LockKind, MainPlotDiff, MysteryDiff, SoulLevel)

// What opens a big plot: a passed difficulty, a cleared floor or a vital-spirit level.
struct LockType {
  LockKind Kind = LockKind::MainPlotDiff;
  int Difficult = 0;
  int Level = 0;

  // Whether this subtype has the named field.
  bool Has(std::string_view field) const {
    if (field == "Difficult") return Kind == LockKind::MainPlotDiff || Kind == LockKind::MysteryDiff;
    if (field == "Level") return Kind == LockKind::SoulLevel;
    return true;
  }

  MORVATH_FIELDS(Difficult, Level)
  MORVATH_KINDS({kind::Free, "Difficult Level"})
};

// One difficulty of a big plot.
struct PlotBigDiffLockData {
  int DiffSet = 0;  // from 1
  std::string Desc;
  int NeedPassPlotID = 0;  // opens it, 0 if it is always open
  std::string LockDesc;
  int PassPlotID = 0;             // marks it as passed
  std::vector<int> PetStageYear;  // the nine ages at which the immortal grows

  MORVATH_FIELDS(DiffSet, Desc, NeedPassPlotID, LockDesc, PassPlotID, PetStageYear)
  MORVATH_KINDS({kind::Free, "DiffSet NeedPassPlotID PassPlotID PetStageYear"})
};

// One big plot.
struct PlotBigLockCfg {
  int ID = 0;
  std::string Name;
  std::vector<Plot::LockType> LockType;  // only the last counts, and none means locked
  std::string LockDesc;
  std::vector<Plot::PlotBigDiffLockData> PlotBigDiffLockData;

  // The entry with this DiffSet, or null.
  const Plot::PlotBigDiffLockData* PlotBigDiffLockData_Index(int diff_set) const {
    return FindBy(PlotBigDiffLockData, &Plot::PlotBigDiffLockData::DiffSet, diff_set);
  }

  MORVATH_FIELDS(ID, Name, LockType, LockDesc, PlotBigDiffLockData)
};

// One mystery floor and its idle income.
struct MysteryDifficultyCfg {
  int DifficultyId = 0;
  std::string Name;
  std::vector<item::Simple> PassReward;  // paid for the first clear
  int GetSoul = 0;                       // experience per minute
  int LinYuProbability = 0;              // percent per minute
  int LinYuNum = 0;
  int RewardProbability = 0;  // percent per minute
  std::vector<RewardWeight> Weight;
  int LimitTime = 0;  // most seconds that earn
  int RoleLevel = 0;  // vital-spirit level needed

  MORVATH_FIELDS(DifficultyId, Name, PassReward, GetSoul, LinYuProbability, LinYuNum, RewardProbability, Weight,
                 LimitTime, RoleLevel)
  MORVATH_KINDS({kind::Free, "RoleLevel"},
                {kind::Amount, "GetSoul LinYuProbability LinYuNum RewardProbability LimitTime"})
};

// One difficulty of the chapter mode.
struct DovOrozOvoDifficultyCfg {
  int DifficultyId = 0;
  std::string Name;
  int Challenge = 0;  // unread
  int Cost = 0;       // stamina
  std::vector<item::Simple> PassReward;
  float Magnification = 0;  // factor on PassReward at the last ending
  int TreasureLevel = 0;
  std::vector<item::Simple> Reward;  // the daily treasure
  std::vector<int> ImmortalUpgrade;  // the nine ages at which the immortal grows

  MORVATH_FIELDS(DifficultyId, Name, Challenge, Cost, PassReward, Magnification, TreasureLevel, Reward, ImmortalUpgrade)
  MORVATH_KINDS({kind::Free, "Challenge TreasureLevel ImmortalUpgrade"}, {kind::Amount, "Cost"},
                {kind::Factor, "Magnification"})
};

}  // namespace cfg::Plot

namespace cfg {

// The picture of one ending.
struct EndingArtwork {
  int PlotId = 0;
  std::string ArtworkPath;  // sprite in "CommonAtlas"

  MORVATH_FIELDS(PlotId, ArtworkPath)
  MORVATH_KINDS({kind::Free, "PlotId"})
};

}  // namespace cfg

namespace cfg::Plot {

// The endings of one chapter-mode difficulty.
struct DovOrozOvoEndingCfg {
  int DifficultyId = 0;
  std::string Name;  // unread
  std::vector<EndingArtwork> EndingArtworks;

  MORVATH_FIELDS(DifficultyId, Name, EndingArtworks)
};

// A group of difficulties on the chapter mode's screen.
struct DovOrozOvoStageCfg {
  int StageId = 0;
  std::string StageName;
  std::vector<int> LevelList;
  bool IsPublish = false;
  std::string TitleImage;                   // sprite in "CommonAtlas"
  std::vector<item::Simple> TreasureItems;  // shown, never granted

  MORVATH_FIELDS(StageId, StageName, LevelList, IsPublish, TitleImage, TreasureItems)
  MORVATH_KINDS({kind::Free, "LevelList"})
};

// One level of the chapter mode's daily treasure.
struct DovOrozOvoTreasureCfg {
  int TreasureLevel = 0;
  std::string StageName;  // unread
  std::vector<int> DifficultyList;
  std::string TreasureName;
  std::string TreasureDesc;

  MORVATH_FIELDS(TreasureLevel, StageName, DifficultyList, TreasureName, TreasureDesc)
  MORVATH_KINDS({kind::Free, "DifficultyList"})
};

}  // namespace cfg::Plot
