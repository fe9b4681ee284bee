/*
 * Plays the grass puzzle by dragging its patches on the screen, as a player would. A drag is given
 * in cells and turned into screen points, and the puzzle's answer is read from the patch's area,
 * the visible texts and the saved level. Patches are addressed by their child index, which
 * kSolutions follows, so the order of both has to agree.
 */
#include "engine/canvas/canvas.h"
#include "engine/prefs/preferences.h"
#include "minigames/grass_puzzle/grass_game_manager.h"
#include "minigames/mini_game_test.h"

namespace Game {
namespace {

// Holds the level to play next, from 1 to 8; it is written when a level is passed.
constexpr const char* kLevelKey = "MiniGame_13002_Level";

// For each level, how far right and up each patch is dragged, in reading order.
const std::vector<std::vector<Vec2>> kSolutions = {
    {{1, -1}, {0, -1}},
    {{2, 0}, {0, -1}, {0, 2}, {-1, 1}, {-3, 0}},
    {{0, -3}, {0, -2}, {-1, 2}, {-2, 0}},
    {{1, 0}, {1, 0}, {-3, 0}, {0, -1}, {2, 1}},
    {{0, -3}, {-2, -1}, {1, 0}, {1, -2}, {0, 1}, {0, 3}},
    {{0, -1}, {-1, 0}, {1, -2}, {0, 1}, {0, 3}, {3, 0}},
    {{1, -3}, {0, -3}, {0, -1}, {1, 1}, {0, 5}},
    {{-1, -1}, {1, 2}, {0, -1}, {0, -1}, {1, 1}, {1, 0}, {-1, 0}, {-1, 0}},
};

class GrassPuzzleTest : public MiniGameTest {
 protected:
  // Looked up anew at every call, because a restart builds the scene again. The scene must be
  // open.
  static Handle<GrassGameManager> Puzzle() { return SceneRoot(kGrassPuzzleId)->GetComponent<GrassGameManager>(); }
  static Handle<Grass> Patch(size_t index) { return Puzzle()->grassTs->Child(index)->GetComponent<Grass>(); }

  // In one move, so that no shape on the way is taken.
  void DragPatch(size_t index, Vec2 cells) {
    const Affine toScreen = Canvas::LocalToScreen(Patch(index)->GetObject());
    DragAt(toScreen.Point({}), toScreen.Point(cells * GrassGameCommon::CellSize), 0);
  }

  // Levels count from 1, the table from 0. A failed assertion leaves only this helper, and the
  // calling test goes on.
  void Solve(int level) {
    ASSERT_TRUE(Shows(fmt::format("第 {} / 8 关", level)));
    const std::vector<Vec2>& drags = kSolutions[level - 1];
    for (size_t i = 0; i < drags.size(); ++i) DragPatch(i, drags[i]);
  }
};

TEST_F(GrassPuzzleTest, EightLevelsArePlayedInTurnAndThenBeginAgain) {
  Enter(kMiniGameLobbyId);
  Click("GrassPuzzleBtn");
  ASSERT_TRUE(WaitUntil([&] { return Shows("园子荒了"); }));
  for (int level = 1; level <= 8; ++level) {
    Solve(level);
    // Checked before the result panel is awaited, so the save must come with the last drag. Level
    // 7 gives 8, and level 8 gives 1.
    EXPECT_EQ(Preferences::GetInt(kLevelKey), level % 8 + 1);
    StepSeconds(3.2);
    EXPECT_EQ(Shows("下一关"), level < 8);
    Click(level < 8 ? "Image_Next" : "Image_Again");
  }
  EXPECT_FALSE(Shows("园子荒了"));
  Solve(1);
  StepSeconds(3.2);  // The panel is still growing.
  Click("DoneBtn");
  Click("MiniGame_13/ExitBtn");
  EXPECT_FALSE(SceneRoot(kGrassPuzzleId));
}

TEST_F(GrassPuzzleTest, APatchTakesOnlyShapesThatFit) {
  Enter(kGrassPuzzleId);
  const struct {
    const char* what;
    Vec2 drag;
    size_t cells;
  } steps[] = {{"grows", {0, -1}, 2},         {"onto the other number", {2, 0}, 2}, {"too large", {2, -1}, 2},
               {"off the top", {0, 1}, 2},    {"off the left", {-1, 0}, 2},         {"off the bottom", {0, -2}, 2},
               {"to its number", {1, -1}, 4}, {"back to its cell", {0.3F, 0}, 1}};
  // The steps build on each other: a refused drag leaves the last accepted shape, which is why the
  // count stays at 2. A drag of {1, -1} spans 2 by 2 cells, and 0.3 of a cell still ends on the
  // patch's own cell.
  for (const auto& step : steps) {
    DragPatch(0, step.drag);
    EXPECT_EQ(Patch(0)->AreaList().size(), step.cells) << step.what;
  }

  DragPatch(1, {-1, 0});  // onto soil that the first patch gave up
  EXPECT_TRUE(Patch(1)->IsFilled());
  // The shape needs the soil that the second patch has just taken, so the first stays at its
  // single cell and the level is not passed.
  DragPatch(0, {1, -1});
  EXPECT_EQ(Patch(0)->AreaList().size(), 1);
  EXPECT_FALSE(Preferences::HasKey(kLevelKey));

  // Turning the second patch downwards frees that soil again, and the same drag now fits and wins.
  DragPatch(1, {0, -1});
  DragPatch(0, {1, -1});
  DragPatch(0, {0, -1});  // the level is passed, and the field stays as it is
  EXPECT_EQ(Patch(0)->AreaList().size(), 4);
  EXPECT_EQ(Preferences::GetInt(kLevelKey), 2);
}

TEST_F(GrassPuzzleTest, TheLevelOutlastsACrashAndABadOneCountsAsTheFirst) {
  // One above the last level, so the puzzle has to start with the first.
  Preferences::SetInt(kLevelKey, 9);
  Enter(kGrassPuzzleId);
  Solve(1);
  RestartAsIfKilled();
  Enter(kGrassPuzzleId);
  EXPECT_TRUE(Shows("第 2 / 8 关"));
  EXPECT_FALSE(Shows("园子荒了"));

  Click("MiniGame_13002/backBtn");
  Click("LeaveBtn");
  Click("MiniGame_13/ExitBtn");
}

TEST_F(GrassPuzzleTest, ATipIsUnlockedUntilTheLevelIsReset) {
  Preferences::SetInt(kLevelKey, 5);
  Enter(kGrassPuzzleId);
  Click("tipsBtn");
  EXPECT_EQ(Puzzle()->resultPanel_Tips->tipsImg->SpriteName(), "Tip_5");
  Click("TipsBackBtn");

  // From here a tip has its price, and the test grants no voucher. TipsBackBtn can be clicked once
  // more only because the tip is already unlocked.
  SetSwitches({.freeAd = false});
  Click("tipsBtn");
  Click("TipsBackBtn");
  Click("ResetBtn");
  Click("tipsBtn");
  EXPECT_FALSE(Puzzle()->resultPanel_Tips->IsActiveSelf());
  EXPECT_TRUE(Puzzle()->tipsAd->IsActiveSelf());
}

}  // namespace
}  // namespace Game
