// Lives played by the bot, through the real screens.
#include <thread>

#include "debug/bot/auto_test.h"
#include "drive/lives.h"
#include "engine/core/frame_loop.h"
#include "engine/harness/redraw_check.h"
#include "game/hub/hub_screens.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_model.h"
#include "support/game_test.h"

namespace Game {
namespace {

using namespace testing;

// Every kind of event that opens a screen, and no way to die.
constexpr std::string_view kTour = R"(
replace: [Plot1_1, Fuben_1, Fuben1]
define:
  dead: {text: 亡, end: Dead}
Plot1_1:
  - {ID: 1, age: 0, text: 生, gain: {stones: 50000, TZ: 900}, choose: [{option: 甲, goto: 2}, {option: 乙, goto: 2}]}
  - {ID: 2, text: 抽, gain: {ZH: 1}, pick: 1, choose: [{option: 丙, goto: 3}, {option: 丁, goto: 3}]}
  - {ID: 3, text: 宝, shop: souls, buy: 4, leave: 4}
  - {ID: 4, text: 丹, shop: pills, buy: 5, leave: 5}
  - {ID: 5, text: 一, battle: {WuLi: 300}, bout: first, win: 6, lose: 6, die: dead}
  - {ID: 6, text: 二, battle: {JiMou: 300}, bout: last, win: 7, lose: 7, die: dead}
  - {ID: 7, text: 歇, gain: {technique: [30001]}}
  - {ID: 8, age: 1, text: 战, battle: {WuLi: 300}, win: 9, lose: 9, die: dead}
  - {ID: 9, text: 成, end: Succ}
Fuben1: [{ID: 1, Type: GF, BeginPlotID: 70}]
Fuben_1:
  - {ID: 70, text: 洞, gain: {stones: 10..99, QY: 2}, next: 71}
  - {ID: 71, text: 通, end: PassFuben})";

using WholeLifeTest = GameTest;

// All that the stored life holds, as it would be written now.
std::string LifeAsText() {
  GameStorageSystem::SaveData();
  return ToJsonText(StorageManager::GetOrCreateStorageModel<GlobalStorageSaveData>());
}

TEST_F(WholeLifeTest, ANewAccountGoesFromHomeThroughALifeAndBack) {
  UseTables(kTour);
  AutoTest bot;
  bot.Run();
  ASSERT_TRUE(WaitUntil(&IsViewOpen<FinishView>, 300));
  EXPECT_TRUE(CurrentLife().IsSucc);
  EXPECT_TRUE(PlotManager::Instance().IsHavePlotsAppear(std::array{1, 2, 3, 4, 5, 6, 7, 70, 71, 8, 9}));
  EXPECT_TRUE(WaitUntil(&IsViewOpen<VitalSpiritView>));
}

// With its choices, shops, fights, dialogs, toasts and the story scrolling by.
TEST_F(WholeLifeTest, EveryFrameOfALifeDrawnWhereItChangedIsTheWholeFrame) {
  const RedrawCheck& check = CheckRedraws(270, 540);
  UseTables(kTour);
  AutoTest bot;
  bot.Run();
  ASSERT_TRUE(WaitUntil(&IsViewOpen<FinishView>, 300));
  EXPECT_TRUE(WaitUntil(&IsViewOpen<VitalSpiritView>));
  EXPECT_GT(check.Compared(), 500);
}

TEST_F(WholeLifeTest, AKillAtAnyMomentLosesAndDoublesNothing) {
  const auto isAt = [](int id) { return [id] { return PlotManager::Instance().IsHavePlotAppear(id); }; };
  const auto isFighting = [] { return GetSystem<BattleSystem>().IsInBattle(); };
  const std::pair<std::string_view, std::function<bool()>> moments[] = {
      {"birth", isAt(1)},
      {"a choice", &IsViewOpen<SelectEventView>},
      {"a shop", &IsViewOpen<BuyItemView>},
      {"a purchase in flight", isAt(4)},
      {"a fight", isFighting},
      {"between fights", isAt(6)},
      {"a result", &IsViewOpen<BattleView>},
      {"a gain in flight", isAt(7)},
      {"a dungeon", isAt(70)},
      {"the last plot", isAt(9)},
  };
  UseTables(kTour);
  const int power = GetModel<UserModel>().Power();
  BeginLife(*this, {});
  for (const auto& [name, hasCome] : moments) {
    {
      AutoTest bot;
      bot.Run();
      ASSERT_TRUE(WaitUntil(hasCome, 120)) << name;
    }
    Step();
    const std::string stored = ToJsonText(StorageManager::GetOrCreateStorageModel<GlobalStorageSaveData>());
    EXPECT_EQ(LifeAsText(), stored) << "unsaved at " << name;
    Step();  // for the write to land
    RestartAsIfKilled();
    Click("UIAlertView/btnConfirm");
    StepSeconds(2);
    ASSERT_TRUE(IsViewOpen<MainView>()) << name;
    EXPECT_EQ(LifeAsText(), stored) << "changed by continuing from " << name;
  }
  EXPECT_EQ(GetModel<UserModel>().Power(), power - ConfigManager::Constants().ConsumePowerNum);

  RestartAsIfKilled();
  Click("UIAlertView/btnCancel");
  EXPECT_FALSE(GameStorageSystem::IsHasData());
}

// A new account on that seed, played by the bot. Stalled frames move the real clocks and the worker threads, and
// nothing that the game decides. Every write waits, as in any harness game, until the next frame lets it land.
LifeReport PlayWith(std::uint64_t seed, bool stalling = false) {
  HeadlessGame game({.seed = seed});
  game.options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
  game.Boot();
  if (stalling) {
    FrameLoop::AddHook(Phase::Update, [] {
      if (Time::FrameCount() % 97 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
    });
  }
  return PlayLife(game, {});
}

// Two lives to a case, so that the cases run side by side.
TEST_F(WholeLifeTest, TheSameSeedGivesTheSameLife) {
  Kill();
  const LifeReport life = PlayWith(7);
  EXPECT_THAT(life.ending, AnyOf("success", "old_age", "death"));
  EXPECT_EQ(PlayWith(7, true), life);
}

TEST_F(WholeLifeTest, AnotherSeedGivesAnotherLife) {
  Kill();
  const LifeReport life = PlayWith(7);
  EXPECT_THAT(life.ending, AnyOf("success", "old_age", "death"));
  EXPECT_NE(PlayWith(8).plots, life.plots);
}

class EveryModeTest : public GameTest, public WithParamInterface<PLOTTYPE> {};

TEST_P(EveryModeTest, AGrownAccountLivesItToAnEnd) {
  GrowAccount();
  EXPECT_THAT(PlayLife(*this, {.mode = GetParam()}).ending, AnyOf("success", "old_age", "death"));
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryModeTest,
                         Values(PLOTTYPE::PlotType1, PLOTTYPE::PlotType2, PLOTTYPE::PlotType3, PLOTTYPE::PlotType4),
                         [](const auto& mode) { return std::to_string(static_cast<int>(mode.param)); });

}  // namespace
}  // namespace Game
