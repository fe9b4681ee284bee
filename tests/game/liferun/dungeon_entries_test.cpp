/*
 * Plays the same life twice, once without a break and once killed and continued inside a dungeon,
 * and compares what the dungeon entries show. Each run takes two snapshots, one inside the dungeon
 * and one after leaving it. The unbroken run is the reference, and its first snapshot is itself
 * checked against fixed values.
 */
#include "game/liferun/run_screen_fixture.h"
#include "game/liferun/screen/item_fuben_component.h"

namespace Game {
namespace {

using DungeonEntriesTest = RunScreenFixture;

// What the four entries show: the status behind each, and its lock, its glow and its passed mark.
using Entries = std::vector<std::tuple<FuBenStatus, bool, bool, bool>>;

TEST_F(DungeonEntriesTest, ALifeContinuedInADungeonShowsTheEntriesAsIfItHadNeverLeft) {
  const auto entries = [] {
    Entries shown;
    const auto& ui = *Screen()->ui;
    for (const auto entry : {ui.GFFuben, ui.ZFFuben, ui.FLFuben, ui.DJFuben}) {
      shown.emplace_back(Story().GetFuBenStatusByType(entry->type), entry->ObjFunBenLock->IsActiveSelf(),
                         entry->kSkeletonFuben->IsActiveSelf(), entry->passedMark->IsActiveSelf());
    }
    return shown;
  };
  // No talisman dungeon in this life; the formations are passed before the techniques are entered.
  const auto play = [&](bool isContinued) {
    StartNewAccount();
    Begin(R"(
Plot1_1: [{ID: 1 + n, for: {n: 0..9}, age: n, text: 第$(n)年}]
Fuben1:
  - {ID: 7, Type: GF, BeginPlotID: 70}
  - {ID: 6, Type: ZF, BeginPlotID: 60}
  - {ID: 9, Type: DJ, ReqAge: 9, Promotion: 1, BeginPlotID: 60}
Fuben_1:
  - {ID: 60, text: 阵, end: PassFuben}
  - {ID: 70, text: 洞, choose: [{option: 进洞, goto: 71}]}
  - {ID: 71, text: 出, end: LeaveFuben})");
    Click("ZFFuben");
    Click(kStory);
    StepSeconds(1);
    Click("GFFuben");
    StepSeconds(1);
    // The break falls after the dungeon is entered and before the first snapshot, so both
    // snapshots show the continued life.
    if (isContinued) KillAndContinue();
    StepSeconds(1);
    std::vector<Entries> seen{entries()};
    Click(kStory);
    ClickText("进洞");
    Click(kStory);
    StepSeconds(1);
    seen.push_back(entries());
    return seen;
  };

  const std::vector<Entries> neverLeft = play(false);
  using enum FuBenStatus;
  // Without this check, two runs that were wrong in the same way would still agree. The last entry
  // is locked because the life is short of its ReqAge of 9.
  ASSERT_EQ(neverLeft.at(0), (Entries{{ING, false, true, false},
                                      {PASSALL, false, false, true},
                                      {LOCK, true, false, false},
                                      {LOCK, true, false, false}}));
  EXPECT_EQ(play(true), neverLeft);
}

}  // namespace
}  // namespace Game
