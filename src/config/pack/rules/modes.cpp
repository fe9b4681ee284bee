/*
 * Checks the tables of the game modes: the mystery floors, the big plots and the chapters with
 * their difficulties, endings, stages and treasures. CheckModes calls one function for each group,
 * and all of them report through the same Validator. Several limits come from the constants table,
 * so a change there can make unchanged rows fail.
 */
#include "config/pack/rules/rules.h"

namespace cfg::pack {
namespace {

void CheckFloors(Validator& v) {
  constexpr int kMinute = 60;
  v.NeedsRange(v.tables.MysteryDifficulty, 1, v.constants.MysteryDiffcultMax);
  for (const auto& floor : v.tables.MysteryDifficulty) {
    v.Require(floor.LimitTime >= kMinute, floor, "LimitTime", "must be a minute or more");
    // The predicate tells which items count as drawable for a floor: those in bag type 1 whose
    // type is also in the constants' drop list.
    RequireDrawable(v, floor, "Weight", floor.Weight, [&](const item::ItemCfg& item) {
      return item.BagType == 1 && Contains(v.constants.MysteryDropItemTypeList, item.Type);
    });
  }
}

void CheckBigPlot(Validator& v, const Plot::PlotBigLockCfg& row) {
  v.Require(row.ID == 1001, row, "ID", "only big plot 1001 has plot tables");
  RequireOneCondition(v, row, "LockType", row.LockType);
  for (const auto& lock : row.LockType) {
    if (lock.Kind == Plot::LockKind::MainPlotDiff) RequireDifficulty(v, row, "LockType", lock.Difficult);
  }
  // number is the DiffSet expected at this position. Entries 1, 2, 3 pass; 1, 3 fails at the
  // second, where 2 is due, and a fourth entry fails whatever it holds.
  for (int number = 0; const auto& difficulty : row.PlotBigDiffLockData) {
    constexpr std::string_view kField = "PlotBigDiffLockData";
    ++number;
    v.Require(difficulty.DiffSet == number && number <= 3, row, kField, "DiffSet must count from 1 to 3 at most");
    RequireImmortalAges(v, row, kField, difficulty.PetStageYear);
  }
}

void CheckChapterDifficulties(Validator& v) {
  for (const auto& row : v.tables.DovOrozOvoDifficulty) {
    v.Require(row.DifficultyId == 1 || row.DifficultyId == 2, row, "DifficultyId", "only 1 and 2 have plot tables");
    v.Require(row.Cost >= 1 && row.Cost <= v.constants.UserMaxPowerNum, row, "Cost",
              "must be from 1 to UserMaxPowerNum");
    RequireImmortalAges(v, row, "ImmortalUpgrade", row.ImmortalUpgrade);
  }
  for (const auto& row : v.tables.DovOrozOvoEnding) {
    for (const auto& ending : row.EndingArtworks) {
      v.Sprite(row, "EndingArtworks", "CommonAtlas", ending.ArtworkPath);
    }
  }
  for (const auto& stage : v.tables.DovOrozOvoStage) {
    // An unpublished stage may be without levels.
    v.Require(!stage.IsPublish || !stage.LevelList.empty(), stage, "LevelList", "a published stage needs levels");
    v.Sprite(stage, "TitleImage", "CommonAtlas", stage.TitleImage);
  }
}

void CheckChapterTreasures(Validator& v) {
  const int clears = v.constants.DovOrozOvoRequestPassTime;
  v.Require(clears == 1 || clears == 2, v.constants, "DovOrozOvoRequestPassTime", "must be 1 or 2");
  for (int level = 0; const auto& treasure : v.tables.DovOrozOvoTreasure) {
    // The increment sits inside the check, so level already holds this row's expected value when
    // the difficulties below are compared with it.
    v.Require(treasure.TreasureLevel == ++level, treasure, "TreasureLevel", "levels must count up from 1");
    for (const int id : treasure.DifficultyList) {
      const auto* difficulty = v.Names(treasure, "DifficultyList", id, v.tables.DovOrozOvoDifficulty);
      // The link is kept on both sides: a treasure lists the difficulty, and the difficulty names
      // the treasure's level. A null difficulty passes here and is not followed.
      v.Require(!difficulty || difficulty->TreasureLevel == level, treasure, "DifficultyList",
                "difficulty {} has another TreasureLevel", id);
    }
  }
}

}  // namespace

void CheckModes(Validator& v) {
  CheckFloors(v);
  for (const auto& row : v.tables.PlotBigLock) CheckBigPlot(v, row);
  CheckChapterDifficulties(v);
  CheckChapterTreasures(v);
}

}  // namespace cfg::pack
