// A year that goes on far longer than any year of the story ends within seconds of quick play, and a sane one keeps
// the pace of the player.
#include "config/config_manager.h"
#include "config/story_bounds.h"
#include "engine/core/frame_time.h"
#include "game/liferun/choice/select_event_view.h"
#include "game/liferun/run_screen_fixture.h"
#include "game/liferun/settlement/finish_view.h"
#include "support/case_name.h"

namespace Game {
namespace {

// A chain of that many events in the first year, then an end.
std::string Chain(int events) {
  std::string rows = "Plot1_1: [{ID: 1, age: 0, text: 始, next: 2}";
  for (int plot = 2; plot <= events; ++plot) rows += fmt::format(", {{ID: {}, text: 续, next: {}}}", plot, plot + 1);
  return rows + fmt::format(", {{ID: {}, text: 成, end: Succ}}]", events + 1);
}

// Plot 9, in the second year, ends the life well.
std::string FirstYear(std::string_view rows) {
  return fmt::format("Plot1_1: [{}, {{ID: 9, age: 1, text: 成, end: Succ}}]", rows);
}

struct Year {
  const char* name;
  std::string rows;
  const char* ending;  // as the settlement tells it
};

const Year kYears[] = {
    {"a chain of plots longer than a year holds", Chain(cfg::kMostNewStepsInAYear + 100), "too long"},
    {"a round that changes the life on every pass and never leads out",
     FirstYear("{ID: 1, age: 0, text: 甲, gain: {count: {karma: 1}}, next: 2},"
               " {ID: 2, text: 乙, test: {ZH: 100000}, pass: 9, fail: 1}"),
     "too long"},
    {"a round through chance, one way in three, whose every way leads back",
     FirstYear("{ID: 1, age: 0, text: 甲, pick: 1, choose: [{option: 左, goto: 2}, {option: 中, goto: 2},"
               " {option: 右, goto: 2}]}, {ID: 2, text: 乙, next: 1}"),
     "loop"},
    {"a round through a draw whose odds are not known",
     FirstYear("{ID: 1, age: 0, text: 甲, next: 2},"
               " {ID: 2, text: 乙, Effects: [{Type: RANDOMADDATTR, Para: [1], RandomAddAttr: [[ZH, 0, 0]]}], next: 1}"),
     "too long"},
    // These two are sane, however long the second goes on, and end as their story does.
    {"a chain as long as the years played at the player's pace", Chain(cfg::kMostStepsAtPaceInAYear), "success"},
    {"a round that changes the life until it leads out",
     FirstYear(
         "{ID: 1, age: 0, text: 甲, gain: {ZH: 1}, next: 2}, {ID: 2, text: 乙, test: {ZH: 60}, pass: 9, fail: 1}"),
     "success"},
};

// For the names of the cases.
void PrintTo(const Year& year, std::ostream* out) {
  *out << year.name;
}

class LongYearTest : public RunScreenFixture {
 protected:
  struct Life {
    std::string ending;
    double seconds = 0;  // of play, from the first step to the settlement
  };

  // In quick auto-play, with the player taking the first way of each choice as soon as it is asked.
  Life PlayQuickly(const Year& year) {
    Begin(year.rows);
    CurrentLife().IsWatchAutoPlayPlotAd = true;
    Click("MainView/AutoBtn");
    Click("MainView/AutoBtn");
    const double began = Time::Real();
    const auto isOver = [] { return IsViewOpen<FinishView>() && !IsViewOpening<FinishView>(); };
    WaitUntil(
        [&] {
          if (IsTopView<SelectEventView>() && !IsViewOpening<SelectEventView>())
            GetSingletonView<SelectEventView>()->ui->listItemSelectEvent->At<Button>(0)->onClick.Invoke();
          return isOver();
        },
        kPatience);
    Life life{.seconds = Time::Real() - began};
    if (!isOver()) return life;
    const FinishViewParam& end = GetSingletonView<FinishView>()->Param();
    life.ending = end.isSucc ? "success" : end.isTooLong ? "too long" : end.isLocked ? "loop" : "death";
    return life;
  }

  // Longer than the sane round takes at the player's pace.
  static constexpr double kPatience = 150;
};

class EveryLongYearTest : public LongYearTest, public testing::WithParamInterface<Year> {};

// Each year is a case of its own, since the sane ones take minutes of play.
TEST_P(EveryLongYearTest, AYearFarLongerThanTheStorysEndsWithinSecondsOfQuickPlayAndASaneOneKeepsItsPace) {
  const Year& year = GetParam();
  const Life life = PlayQuickly(year);
  const double pace = ConfigManager::Constants().AutoQuickPlayPlotDelay;
  EXPECT_EQ(life.ending, year.ending);
  if (life.ending != "success") {
    // Without the screen's own play, the first two would take four minutes, the fourth nearly an hour.
    EXPECT_LT(life.seconds, 20);
  } else {
    EXPECT_GE(life.seconds, cfg::kMostStepsAtPaceInAYear * pace);
  }
}

INSTANTIATE_TEST_SUITE_P(Years, EveryLongYearTest, testing::ValuesIn(kYears),
                         [](const testing::TestParamInfo<Year>& info) { return CaseName(info.param.name); });

// The player who taps need not tap on either: past the events played at his pace, the year plays out by itself.
TEST_F(LongYearTest, OnceAYearHasRunOnItPlaysOutWithoutTaps) {
  Begin(kYears[0].rows);
  for (int tap = 0; tap < cfg::kMostStepsAtPaceInAYear; ++tap) {
    ASSERT_FALSE(Story().IsYearDrawnOut()) << tap;
    Click(kStory);
    StepSeconds(1);
  }
  EXPECT_TRUE(
      WaitUntil([] { return IsViewOpen<FinishView>() && GetSingletonView<FinishView>()->Param().isTooLong; }, 2));
}

}  // namespace
}  // namespace Game
