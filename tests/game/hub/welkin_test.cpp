/*
 * Follows the star map from its home entry to the last node: paying, learning, breakthroughs, and
 * the daily box on the same screen. Learn taps and waits out the effect, during which another tap
 * is ignored, so tests that need two taps in one effect use a bare Click first. What was learned
 * is checked through the toasts, the current node's id and the bonuses that a life receives.
 */
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/welkin/welkin_main_view.h"
#include "game/hub/welkin/welkin_widgets.h"
#include "game/state/life/user_data_manager.h"
#include "hub_test.h"

namespace Game {
namespace {

class WelkinTest : public HubTest {
 protected:
  static constexpr int kFirst = WelkinModel::kFirstNodeId;
  static constexpr int kStarSand = 14001;

  static WelkinSystem& Welkin() { return GetSystem<WelkinSystem>(); }
  static void GiveMaterials(int count) {
    // The nodes draw on four materials with consecutive ids, 14001 to 14004.
    for (int id = kStarSand; id < kStarSand + 4; ++id) ItemHelper::AddItem(id, count);
  }
  void Learn() {
    Click("UpBtn");
    StepSeconds(0.8);
  }
};

TEST_F(WelkinTest, ANodeIsPaidForLearnedOnceAndServesEveryLife) {
  ReachLevel(7);
  EXPECT_FALSE(Shows("七星功"));
  ReachLevel(8);
  Click("WelkinBtn");
  Learn();
  EXPECT_THAT(TakeToasts(), ElementsAre("道具不足"));

  GiveMaterials(10);
  EXPECT_TRUE(WaitUntil([this] { return Shows("10/2"); }));
  Click("UpBtn");
  Learn();  // falls within the first one's effect
  EXPECT_THAT(TakeToasts(), ElementsAre("修炼成功修为+4%"));
  // One payment of 2 out of 10. A second tap that counted would have left 6.
  EXPECT_TRUE(Shows("8/2"));

  Restart();
  EXPECT_TRUE(Shows("天枢淬皮"));
  // Bonuses reach a life when it is set up, so this call comes before the value is read. The 4
  // matches the toast's +4%.
  Welkin().InitEachGame();
  EXPECT_EQ(CurrentLife().AllAttrsCtrl.GetValue(AttrType::XWP), 4);
}

TEST_F(WelkinTest, ShownAgainDuringAnEffectItStillTakesTaps) {
  GiveMaterials(10);
  const auto first = Open<WelkinMainView>();
  Click("UpBtn");
  // Its effect starts once the node is on the disk.
  ASSERT_TRUE(WaitUntil([&] {
    return std::ranges::any_of(first->ui->NodeContent->GetObject().GetComponentsInChildren<WelkinStar>(),
                               [](const Handle<WelkinStar>& star) { return star->Burst->IsActiveSelf(); });
  }));
  // Shown again while the burst still runs, the view must not stay locked by that effect.
  const auto view = Open<WelkinMainView>();
  Learn();
  // One node was learned before the second showing and one after it.
  EXPECT_EQ(Welkin().GetCurId(), kFirst + 2);
  EXPECT_EQ(view->ui->ExpendContent->GetObject().GetComponentsInChildren<WelkinCost>().size(), 2);
}

TEST_F(WelkinTest, ABreakthroughWaitsForItsConditionAndTheLastCompletesIt) {
  GiveMaterials(500);
  Open<WelkinMainView>();
  // Nodes come in sevens, the seventh being a breakthrough. Six taps learn, and the last is
  // refused.
  for (int i = 0; i < 7; ++i) Learn();
  EXPECT_EQ(TakeToasts().back(), "不满足突破条件无法突破");

  ReachLevel(10);
  GetModel<MysteryModel>().PassDifficultList = {2, 8, 14};
  for (const auto& row : ConfigManager::Tables().Lock) UserDataManager::Instance().MarkPlotSeen(row.PassPlotID);
  // The conditions were met behind the system's back, so the nodes have to be worked out again
  // before the tap.
  Welkin().WelkinNodeInit();
  Learn();
  EXPECT_THAT(TakeToasts(), testing::Not(Contains(testing::HasSubstr("突破成功"))));
  EXPECT_TRUE(Shows("天璇引星"));

  // The first seven are done, which leaves six groups of seven. Each breakthrough gives 2, hence
  // 14 at the end.
  for (int i = 0; i < 6 * 7; ++i) Learn();
  EXPECT_EQ(TakeToasts().back(), "突破成功最终减伤+2%");
  EXPECT_TRUE(Shows("功法大成"));
  EXPECT_EQ(Welkin().GetCurActivateAttrDict().GetOr(AttrType::FinI), 14);
  Click("WelkinMainView/back_button");
  EXPECT_TRUE(WaitUntil([this] { return Shows("已大成"); }));
}

TEST_F(WelkinTest, OnlyTheLastConditionCounts) {
  using enum cfg::welkin::WelkinKind;
  const cfg::welkin::WelkinType met{.Kind = WelkinSoulLevelType, .Level = 0};
  const cfg::welkin::WelkinType unmet{.Kind = WelkinMysteryType, .Difficult = 1};
  // The order decides: the same pair passes with the met condition last and fails with it first.
  // An empty list does not unlock.
  EXPECT_TRUE(WelkinSystem::CheckUnLock({.WelkinType = {unmet, met}}));
  EXPECT_FALSE(WelkinSystem::CheckUnLock({.WelkinType = {met, unmet}}));
  EXPECT_FALSE(WelkinSystem::CheckUnLock({}));
}

TEST_F(WelkinTest, TheBoxOpensAsOftenAsTheDayAllows) {
  Open<WelkinMainView>();
  for (int left = 3; left > 0; --left) {
    EXPECT_TRUE(Shows(fmt::format("今日:{}/3", left)));
    Click("ADBtn");
    DismissGains();
    Click("ADBtn");
    // The second tap comes at once. While openings remain it meets the cooldown, and after the
    // third the day's limit.
    EXPECT_THAT(TakeToasts(), ElementsAre(left > 1 ? "宝箱冷却中" : "今日次数已用完"));
    JumpClock(ConfigManager::Constants().WatchBoxADCD);
  }
}

}  // namespace
}  // namespace Game
