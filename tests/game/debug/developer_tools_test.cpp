/*
 * Checks the developer overlay, the cheat panel and the cheats behind it, first through the
 * screens and then by calling Cheats directly. The direct calls cover refused input and a limit
 * that repeated use must not pass.
 */
#include "debug/overlay/frame_show_component.h"
#include "debug/panel/cheats.h"
#include "debug/panel/gm_view.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/screen/sample_life.h"
#include "game/liferun/start/run_start.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "support/game_test.h"

namespace Game {
namespace {

using DeveloperToolsTest = GameTest;

TEST_F(DeveloperToolsTest, OnlyTheOptionLeadsToThePanel) {
  EXPECT_FALSE(Shows("FPS"));
  options.dev = true;
  // The option is set before the restart, as the overlay was absent from the game already running.
  Restart();
  StepSeconds(2.1);
  EXPECT_TRUE(Shows(" FPS 16."));
  Click("ButtonShowFps");
  EXPECT_GT(UIFrameShowComponent::GetUseMemory(), 0);
  EXPECT_TRUE(Shows("已占用内存："));
  EXPECT_FALSE(Shows("已占用内存：-1M"));

  Click("uiViewName");
  Type("GMView");
  Click("openTestButton");
  Click("GMView/buttonOpen");
  Click("GMView/OldGMBtn");
  // The test does not assume a starting stock, so the result is compared as a difference.
  const int jade = ItemHelper::GetCount(10008);
  Click("Item7/InputField");
  Type("10008");
  Click("Item7/Button");
  EXPECT_TRUE(Shows("请输入正整数"));
  Click("Item7/Count");
  Type("25");
  Click("Item7/Button");
  EXPECT_EQ(ItemHelper::GetCount(10008), jade + 25);
  Click("GMView/btnPlotCheck");

  Click("GMView/GMBtn");
  Click("GMView/BigPlotBtn");
  EXPECT_TRUE(WaitUntil([] { return IsTopView<SelectBigPlotView>(); }));
}

TEST_F(DeveloperToolsTest, RowsOfALifeNeedOneAndAGoodNumber) {
  EXPECT_EQ(Cheats::RunRow(5, "7", ""), "不是在主游戏中设置无效");
  ShowSampleLife();
  StepSeconds(2);
  // RunRow answers with an error message, and an empty one means it worked. The year set here, 7,
  // also shows below that no refused input changed it.
  EXPECT_EQ(Cheats::RunRow(5, "7", ""), "");
  // The last one does not fit in 32 bits.
  for (const char* input : {"", "abc", "-3", "99999999999"}) {
    for (const int row : {4, 5, 6}) EXPECT_EQ(Cheats::RunRow(row, input, ""), "请输入正整数");
  }
  EXPECT_EQ(CurrentLife().LifeCurr(), 7);
  EXPECT_EQ(Cheats::RunRow(4, "1", ""), "宝物ID错误");
  EXPECT_EQ(Cheats::RunRow(6, "1", ""), "ID错误");
}

TEST_F(DeveloperToolsTest, TheTopFloorIsStoredOnce) {
  const int floors = ConfigManager::Constants().MysteryDiffcultMax;
  // Two calls past the last floor must add no entry to the list.
  for (int i = 0; i < floors + 2; ++i) Cheats::PassMysteryFloor();
  EXPECT_EQ(std::ssize(GetModel<MysteryModel>().PassDifficultList), floors);
}

}  // namespace
}  // namespace Game
