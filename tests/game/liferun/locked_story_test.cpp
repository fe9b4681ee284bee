// A year whose story comes round with nothing changed, or goes on far too long, on packs that the check lets through.
#include "config/story_bounds.h"
#include "debug/bot/auto_test.h"
#include "drive/lives.h"
#include "game/hub/hub_screens.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_model.h"
#include "support/case_name.h"
#include "support/game_test.h"

namespace Game {
namespace {

using namespace testing;
using enum PLOTTYPE;

struct Year {
  const char* name;
  const char* rows;    // of year 0; plot 9 of year 1 ends the life well
  const char* ending;  // as the settlement tells it
};

// The round of a hundred ways of which chance offers one, and only one leads out.
const std::string kRareWayOut = [] {
  std::string ways = "{option: 出, goto: 9}";
  for (int way = 1; way < 100; ++way) ways += fmt::format(", {{option: 回{}, goto: 2}}", way);
  return fmt::format("[{{ID: 1, age: 0, text: 甲, pick: 1, choose: [{}]}}, {{ID: 2, text: 乙, next: 1}}]", ways);
}();

// The first five are locks: nothing the player or chance does gets the story out of year 0. The next four go round
// too, but a way out is taken, or the life changes on the rounds until it leads out. The last changes the life on
// every round, but never enough to lead out.
const Year kYears[] = {
    {"a round of plots", "[{ID: 1, age: 0, text: 甲, next: 2}, {ID: 2, text: 乙, next: 1}]", "loop"},
    {"a test that every value passes", "[{ID: 1, age: 0, text: 甲, test: {ZH: 0}, pass: 1, fail: 9}]", "loop"},
    {"the higher of an attribute and itself",
     "[{ID: 1, age: 0, text: 甲, TypeEvent: FromSelfAttrHigh, ListEvent: [2, 9], AttrCompare: [ZH, ZH]},"
     " {ID: 2, text: 乙, next: 1}]",
     "loop"},
    {"a battle that cannot be lost",
     "[{ID: 1, age: 0, text: 甲, battle: {WuLi: 0}, win: 2, lose: 9, die: 9}, {ID: 2, text: 乙, next: 1}]", "loop"},
    {"a choice whose every way leads back",
     "[{ID: 1, age: 0, text: 甲, choose: [{option: 左, goto: 2}, {option: 右, goto: 1}]}, {ID: 2, text: 乙, next: 1}]",
     "loop"},
    {"a choice with a way out",
     "[{ID: 1, age: 0, text: 甲, choose: [{option: 左, goto: 2}, {option: 右, goto: 9}]}, {ID: 2, text: 乙, next: 1}]",
     "success"},
    {"a round that changes the life until it leads out",
     "[{ID: 1, age: 0, text: 甲, gain: {ZH: 1}, next: 2}, {ID: 2, text: 乙, test: {ZH: 60}, pass: 9, fail: 1}]",
     "success"},
    {"a round whose plot draws the life's change by chance, nothing at times",
     "[{ID: 1, age: 0, text: 甲, test: {ZH: 60}, pass: 9, fail: 2},"
     " {ID: 2, text: 乙, Effects: [{Type: RANDOMADDATTR, Para: [1], RandomAddAttr: [[ZH, 0, 2]]}], next: 1}]",
     "success"},
    {"a round whose one way out of a hundred chance rarely offers", kRareWayOut.c_str(), "success"},
    {"a round that counts on every pass towards a way out that is far off",
     "[{ID: 1, age: 0, text: 甲, gain: {count: {karma: 1}}, next: 2}, {ID: 2, text: 乙, test: {ZH: 100000}, pass: 9, "
     "fail: 1}]",
     "too long"},
};

// For the names of the cases.
void PrintTo(const Year& year, std::ostream* out) {
  *out << year.name;
}

const char* TableOf(PLOTTYPE mode) {
  constexpr std::array<const char*, 5> kTables{"", "Plot1_1", "PlotMystery_1", "PlotBig1001_1", "PlotDovOrozOvo_1"};
  return kTables.at(static_cast<size_t>(mode));
}

class LockedStoryTest : public GameTest {
 protected:
  LockedStoryTest() { SetSwitches({.freeAd = false}); }

  struct Life {
    std::string ending;
    std::vector<std::string> settlement;  // what its screen says
    int cost = 0;                         // the stamina its start took
    int staminaLost = 0;                  // from before the life to its settlement, recovery included
  };

  // The year's rows for the mode's first story, and a year after it that ends the life well.
  void UseStory(PLOTTYPE mode, const Year& year) {
    const std::string_view rows(year.rows);
    UseTables(fmt::format("replace: [{0}, Fuben_1, Fuben1, Achievement]\n{0}: {1}, {2}]", TableOf(mode),
                          rows.substr(0, rows.size() - 1), "{ID: 9, age: 1, Years: 章一：终, text: 成, end: Succ}"));
  }

  Life Play(PLOTTYPE mode, const Year& year) {
    UseStory(mode, year);
    Life life;
    BeginLife(*this, {.mode = mode});
    const int power = GetModel<UserModel>().Power();
    AutoTest bot;
    bot.Run();
    WaitUntil([] { return IsTopView<FinishView>() && !IsViewOpening<FinishView>(); }, 20000);
    if (!IsTopView<FinishView>()) return life;
    const FinishViewParam& end = GetSingletonView<FinishView>()->Param();
    life.ending = end.isSucc ? "success" : end.isTooLong ? "too long" : end.isLocked ? "loop" : "death";
    life.settlement = Texts();
    life.cost = StaminaCostOfLife();
    life.staminaLost = power - GetModel<UserModel>().Power();
    return life;
  }
};

class EveryLockedStoryTest : public LockedStoryTest, public WithParamInterface<Year> {};

// Only a year that can never be left, or that goes on far longer than any year is played, is ended, however many steps
// the others take; and the life says which, and gives back what its start cost.
TEST_P(EveryLockedStoryTest, OnlyAYearThatComesRoundWithNothingChangedOrGoesOnTooLongEndsTheLife) {
  const Year& year = GetParam();
  const Life life = Play(PlotType1, year);
  EXPECT_EQ(life.ending, year.ending);
  if (life.ending == "success") return;
  const bool isLong = life.ending == "too long";
  EXPECT_THAT(life.settlement, Contains(HasSubstr(isLong ? "这一年的际遇拖得太久，迟迟不得脱身，只得就此了结。享年: 0"
                                                         : "此生际遇周而复始，只得就此了结。享年: 0")));
  EXPECT_THAT(life.settlement, Not(Contains(HasSubstr(isLong ? "周而复始" : "太久"))));
  EXPECT_THAT(life.settlement, Contains("本次体力返还：10"));
  EXPECT_LE(life.staminaLost, 0);  // what recovered meanwhile is kept
}

// Each year is a case of its own, since some of them play thousands of steps.
INSTANTIATE_TEST_SUITE_P(Years, EveryLockedStoryTest, ValuesIn(kYears),
                         [](const TestParamInfo<Year>& info) { return CaseName(info.param.name); });

// The bot tells a year that goes on too long as a loop, long before it would give the life up as stuck.
TEST_F(LockedStoryTest, TheBotTellsAYearThatGoesOnTooLongAsALoop) {
  UseStory(PlotType1, kYears[std::size(kYears) - 1]);
  const LifeReport report = PlayLife(*this, {.mode = PlotType1});
  EXPECT_EQ(report.ending, "loop");
  EXPECT_LE(report.plots.size(), static_cast<std::size_t>(cfg::kMostNewStepsInAYear) + 2);
}

// The side modes pay nothing for a life that fails, but the stamina a locked one cost comes back all the same.
TEST_F(LockedStoryTest, InEveryModeALockedLifeSaysWhyAndGivesBackItsStamina) {
  for (const PLOTTYPE mode : {PlotType2, PlotType3, PlotType4}) {
    SCOPED_TRACE(TableOf(mode));
    const Life life = Play(mode, kYears[0]);
    EXPECT_EQ(life.ending, "loop");
    EXPECT_THAT(life.settlement, Contains(HasSubstr("际遇周而复始")));
    EXPECT_LE(life.staminaLost, 0);  // what recovered meanwhile is kept
    if (mode != PlotType2) EXPECT_GT(life.cost, 0);
    if (life.cost > 0) EXPECT_THAT(life.settlement, Contains(fmt::format("本次体力返还：{}", life.cost)));
  }
}

}  // namespace
}  // namespace Game
