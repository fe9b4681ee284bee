/*
 * Plays the story puzzle by dragging items from the tray onto figures and things in the scene.
 * Give performs one such drag and tells whether the item was used up, while PowuCommon counts the
 * right steps. Some effects arrive seconds after the drag, so the waits between the calls are part
 * of what is tested. The helpers bundle stretches of the story that several tests share.
 */
#include "engine/canvas/canvas.h"
#include "minigames/mini_game_test.h"
#include "minigames/story_puzzle/mini_game_level.h"

namespace Game {
namespace {

class StoryPuzzleTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Enter(kMiniGameLobbyId);
    Click("StoryPuzzleBtn");
    StepSeconds(0.5);
  }

  static int Steps() { return Global<PowuCommon>().RightStepNums; }
  static bool IsShown(const std::string& path) { return static_cast<bool>(ScreenQuery().Find(path)); }
  static Vec2 Middle(const std::string& path) {
    const Handle<SceneObject> object = ScreenQuery().Find(path);
    return Canvas::LocalToScreen(*object).Point(object->Transform().LocalRect().Center());
  }

  // Drags an item onto something, and answers whether it was used up.
  bool Give(const std::string& item, const std::string& target) {
    const std::string path = "Tray/" + item;
    // Taken before the drag, because a refused item has to return to this very place, within one
    // unit.
    const Vec2 slot = Middle(path);
    DragAt(slot, Middle(target));
    Step(2);
    if (!IsShown(path)) return true;
    EXPECT_LT((Middle(path) - slot).Length(), 1) << item;
    return false;
  }

  void GetBitten() {
    DragAt({900, 1700}, {500, 1700}, 1);
    StepSeconds(1);
    ASSERT_TRUE(Give("start", "Snake"));
    DragAt({300, 1700}, {700, 1700}, 1);
    StepSeconds(3);
  }

  void StokeFireAndBreakWall() {
    ASSERT_TRUE(Give("come", "Fire"));
    ASSERT_TRUE(Give("explosion", "Fire"));
    ASSERT_TRUE(Give("knock", "Wall"));
    StepSeconds(3);
  }

  void AwaitMonk() {
    ASSERT_TRUE(WaitUntil([] { return IsShown("FaHai"); }, 15));
    StepSeconds(1);
  }

  // Three frames let the old level go and the new one appear. Finding exactly one level shows that
  // it was replaced and not stacked.
  void Reset(const std::string& button) {
    Click(button);
    Step(3);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(SceneRoot(kStoryPuzzleId)->GetComponentsInChildren<MiniGameLevel>().size(), 1);
  }
};

TEST_F(StoryPuzzleTest, NineStepsWinIt) {
  // Each of these comes too early or goes to the wrong target, so the item returns to the tray and
  // costs nothing.
  EXPECT_FALSE(Give("grass", "Role"));
  EXPECT_FALSE(Give("explosion", "Fire"));
  EXPECT_FALSE(Give("muban", "Wall"));
  EXPECT_FALSE(Give("die", "Fire"));
  GetBitten();
  EXPECT_FALSE(Give("bengdai", "Role"));
  EXPECT_TRUE(Give("grass", "Role"));
  EXPECT_TRUE(Give("bengdai", "Role"));
  EXPECT_FALSE(Give("finally", "Role"));
  StepSeconds(7);
  EXPECT_EQ(Steps(), 3);

  // Not every used item is a step: the five given from here to the next count raise it only from 3
  // to 6. Over the whole level, eleven items make nine steps.
  StokeFireAndBreakWall();
  EXPECT_TRUE(Give("baozhi", "Wall"));
  EXPECT_TRUE(Give("diffuse", "Fire"));
  EXPECT_EQ(Steps(), 6);
  EXPECT_TRUE(Give("muban", "Wall"));
  AwaitMonk();
  EXPECT_TRUE(Give("die", "FaHai"));
  EXPECT_TRUE(Give("finally", "Role"));
  EXPECT_EQ(Steps(), 9);

  // The success panel has to open between 3.8 and 4.8 seconds after the last item.
  StepSeconds(3.8);
  EXPECT_FALSE(IsShown("resultPanel_Success"));
  StepSeconds(1);
  Click("resultPanel_Success/backButtons");
  EXPECT_TRUE(WaitUntil([] { return SceneRoot(kMiniGameLobbyId) && !SceneRoot(kStoryPuzzleId); }));
}

TEST_F(StoryPuzzleTest, EachTrapFailsTheLevelUntilItIsReset) {
  const auto expectFailure = [this] {
    StepSeconds(1.6);
    ASSERT_TRUE(IsShown("resultPanel_Failed"));
    EXPECT_FALSE(ScreenQuery().CanTap("Tray/muban"));
    Reset("resultPanel_Failed/resetButtons");
    EXPECT_TRUE(ScreenQuery().CanTap("Tray/die"));
  };
  EXPECT_TRUE(Give("die", "Role"));
  // The drag lasts longer than the failure panel takes to open. Dropped on the fire in play, this
  // item would count as a step, so 0 shows that the panel stopped it.
  DragAt(Middle("Tray/come"), Middle("Fire"), 2);  // let go over the panel
  EXPECT_EQ(Steps(), 0);
  expectFailure();

  EXPECT_FALSE(Give("outu", "Role"));
  GetBitten();
  EXPECT_TRUE(Give("outu", "Role"));
  expectFailure();

  // This time the smoke comes before the snake has gone.
  StokeFireAndBreakWall();
  GetBitten();
  AwaitMonk();
  // Unlike in the two traps above, the item goes back to the tray, and the level fails all the
  // same.
  EXPECT_FALSE(Give("outu", "FaHai"));
  expectFailure();
}

TEST_F(StoryPuzzleTest, AnEarlyKnockBarsTheFireAndAResetStopsIt) {
  EXPECT_TRUE(Give("come", "Fire"));
  EXPECT_TRUE(Give("knock", "Wall"));
  // The knock counts only after a delay, between 2.4 and 2.8 seconds. Once it is done the fire
  // refuses the explosion, which StokeFireAndBreakWall therefore gives first.
  StepSeconds(2.4);
  EXPECT_EQ(Steps(), 1);
  StepSeconds(0.4);
  EXPECT_EQ(Steps(), 2);
  EXPECT_FALSE(Give("explosion", "Fire"));
  Reset("Btn_Reset");

  EXPECT_TRUE(Give("knock", "Wall"));
  // Resets while the knock is still pending. The 3 seconds outlast its delay, so a call surviving
  // from the old level would show up as a step.
  Reset("Btn_Reset");
  StepSeconds(3);
  EXPECT_EQ(Steps(), 0);

  Click("Btn_Close");
  EXPECT_TRUE(WaitUntil([] { return SceneRoot(kMiniGameLobbyId) && !SceneRoot(kStoryPuzzleId); }));
}

TEST_F(StoryPuzzleTest, TheTipIsPaidForOnceAndTheAnswerInEveryLevel) {
  int ads = 0;
  bool earned = false;
  // Answers at once with the value that earned has at that moment; both locals are held by
  // reference and must outlive the clicks.
  MiniGameManager::RegisterShowAd([&](Action<bool> complete) {
    ++ads;
    complete(earned);
  });
  const auto readBoth = [this] {
    Click("showTipsButton");
    Click("tipsObj/hideButtons");
    Click("showAnswerButton");
    Click("answerObj/hideButtons");
  };
  Click("tipsButton");
  Click("showTipsButton");
  EXPECT_FALSE(IsShown("tipsObj"));

  earned = true;
  readBoth();
  readBoth();
  // One advertisement that earned nothing, one for the tip and one for the answer; the second
  // reading is free.
  EXPECT_EQ(ads, 3);

  Click("Offer/hideButtons");
  Reset("Btn_Reset");
  Click("tipsButton");
  EXPECT_FALSE(IsShown("tipsAd"));
  EXPECT_TRUE(IsShown("answerAd"));
  readBoth();
  // After the reset only the answer has to be paid for again.
  EXPECT_EQ(ads, 4);
}

}  // namespace
}  // namespace Game
