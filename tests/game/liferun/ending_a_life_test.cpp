// The end of a life, from the frame it is reached to the screen of its settlement, left by a quit or a kill.
#include "debug/bot/auto_test.h"
#include "drive/lives.h"
#include "drive/saved_json.h"
#include "game/hub/hub_screens.h"
#include "game/liferun/every_mode.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/state/life/user_data_manager.h"
#include "storage/game_storage_system.h"
#include "storage/record_store.h"
#include "support/game_test.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

using enum PLOTTYPE;

// Two years in each mode. The whole lives draw many kinds of goods by chance, so that a second draw would show.
constexpr std::string_view kShortLives = R"(
replace: [Plot1_1, PlotBig1001_1, PlotMystery_1, PlotDovOrozOvo_1, Fuben_1, Fuben1, FinishReward, BigFinishReward]
FinishReward:
  - {ID: 10, MinYear: 0, Diffculty: 0, NumRange: {1: 8..12, 2: 3..5, 3: 3..5, 4: 3..5, 6: 1..2, 8: 4..6},
     RewardWeights: {B: 40, A: 30, S: 20, SS: 10}}
BigFinishReward:
  - {ID: 10, MinYear: 0, Diffculty: 1, PlotBigId: 1001, NumRange: {1: 8..12, 2: 3..5, 3: 3..5, 4: 3..5, 8: 4..6},
     RewardWeights: {B: 40, A: 30, S: 20, SS: 10}}
Plot1_1: [{ID: 1, age: 0, text: 生}, {ID: 2, age: 1, text: 亡, end: Dead}]
PlotBig1001_1: [{ID: 1, age: 0, text: 生}, {ID: 2, age: 1, text: 成, end: Succ}]
PlotMystery_1: [{ID: 1, age: 0, text: 生}, {ID: 2, age: 1, text: 成, end: Succ}]
PlotDovOrozOvo_1: [{ID: 1, age: 0, text: 生}, {ID: 2, age: 1, Years: 章一：终, text: 终, end: Succ}])";

enum class Leaving { Stay, Quit, Kill };

// Each record of the archive as its JSON, by name.
using Records = std::map<std::string, std::string>;

Records RecordsNow() {
  Records records;
  const JsonValue archive = Global<RecordStore>().Encode().Tree();
  for (const auto& [key, value] : archive.AsObject()) records[key] = ToJsonText(value);
  return records;
}

// The names of the records in which the two differ. The clock's record is left out: it keeps the time of the latest
// write, which a start moves on as it does the time.
std::vector<std::string> Differing(const Records& expected, const Records& actual) {
  std::set<std::string> names;
  for (const Records* side : {&expected, &actual}) {
    for (const auto& [name, json] : *side) {
      if (name == "GameClockSaveData") continue;
      const Records& other = side == &expected ? actual : expected;
      if (!other.contains(name) || other.at(name) != json) names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}

class EndingALifeTest : public GameTest, public testing::WithParamInterface<std::tuple<PLOTTYPE, Leaving>> {
 protected:
  EndingALifeTest() { UseTables(kShortLives); }
  // Every life is played by a game of its own.
  void SetUp() override {}

  struct Outcome {
    Records account;             // once at home again
    bool isLifeOffered = false;  // by the start after leaving
    // After the frame of the end: until the archive's file no longer holds the life, and until the settlement's screen
    // takes taps.
    int framesToTheDisk = 0;
    int framesToTheScreen = 0;
    bool isShownBeforeTheDisk = false;  // anything of the settlement's screen, even as it opens
    std::string unclaimedOnDisk;        // once the life has left it
  };

  // A new account on the same seed, so that up to the moment it leaves each game plays and draws as the others do. The
  // bot plays the life, and is gone from the frame that ends it.
  Outcome Play(Leaving leaving, int frames) {
    HeadlessGame game(GameOptions{.pack = options.pack, .seed = 5, .refuseBrokenLinks = false});
    game.options.adjustSettings.Add([](GameSettings& settings) {
      settings.enableGuide = false;
      settings.switches = {.freeAd = false};
    });
    game.Boot();
    BeginLife(game, {.mode = std::get<0>(GetParam())});
    {
      AutoTest bot;
      bot.Run();
      if (!game.WaitUntil([] { return CurrentLife().HasEnded(); }, 120))
        throw std::runtime_error("the life never ends");
    }
    Outcome outcome;
    game.Step(frames);
    if (leaving == Leaving::Stay) {
      bool isOnDisk = false;
      game.WaitUntil([&] {
        const JsonValue archive = ReadSavedJson(game);
        const JsonValue* life = archive.Find(GlobalStorageSaveData::kStorageKey);
        const bool isLifeOnDisk = life && FromJson<GlobalStorageSaveData>(*life).IsHasSave;
        if (!isOnDisk && !isLifeOnDisk) {
          isOnDisk = true;
          const JsonValue* unclaimed = archive.Find("UnclaimedRewards");
          outcome.unclaimedOnDisk = unclaimed ? ToJsonText(*unclaimed) : "";
        }
        if (IsViewOpen<FinishView>() && !isOnDisk) outcome.isShownBeforeTheDisk = true;
        if (IsTopView<FinishView>() && !IsViewOpening<FinishView>()) return true;
        outcome.framesToTheDisk += !isOnDisk;
        ++outcome.framesToTheScreen;
        return false;
      });
      game.WaitUntil([&game] { return game.Tap("buttonOnce"); });
    } else {
      leaving == Leaving::Quit ? game.Restart() : game.RestartAsIfKilled();
      outcome.isLifeOffered = game.Shows("有上次轮回数据");
    }
    // The chapters' rewards come in a dialog, which credits them and opens once they are on the disk. A start after the
    // settlement offers its choice again, and the rewards are taken once, as the player who stayed took them.
    game.WaitUntil([&game] {
      const Handle<UIView> top = GetTopView();
      if (!top || IsTopView<VitalSpiritView>()) return !AreGainsShown();
      if (top->Name() == "GainsDialogView") {
        game.Tap("GainsDialogView/sureButton");
      } else if (top->Name() == "CommonSelectView") {
        game.TapText("领取");
      } else if (!top->IsOpening()) {
        top->Close();
      }
      return false;
    });
    game.StepSeconds(1);
    outcome.account = RecordsNow();
    return outcome;
  }
};

// Nothing of the settlement is on the screen before the write that ends the life has landed. Whatever frame the game is
// left in after that, the next start has forgotten the life and offers what was drawn at its end, to be taken once: the
// account is the one of a player who stayed and took the settlement. A kill before it finds the life as it was, of
// which the player has seen no settlement; a quit lands the write.
TEST_P(EndingALifeTest, ALifeEndsForGoodOnceItsEndIsOnTheDisk) {
  Kill();
  const Outcome control = Play(Leaving::Stay, 0);
  ASSERT_GT(control.framesToTheDisk, 0);
  ASSERT_GT(control.framesToTheScreen, control.framesToTheDisk);
  EXPECT_FALSE(control.isShownBeforeTheDisk);
  EXPECT_THAT(control.unclaimedOnDisk, testing::ContainsRegex("\\{\"Id\":[0-9]+"));
  const Leaving leaving = std::get<1>(GetParam());
  for (int frames = 0; frames <= control.framesToTheScreen + 2; ++frames) {
    SCOPED_TRACE(fmt::format("{} {} frames after the end", leaving == Leaving::Quit ? "a quit" : "a kill", frames));
    const Outcome left = Play(leaving, frames);
    EXPECT_EQ(left.isLifeOffered, leaving == Leaving::Kill && frames < control.framesToTheDisk);
    if (!left.isLifeOffered) EXPECT_THAT(Differing(control.account, left.account), testing::IsEmpty());
  }
}

// The quits and the kills of a mode are cases apart, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(EveryMode, EndingALifeTest,
                         testing::Combine(EveryMode(), testing::Values(Leaving::Quit, Leaving::Kill)),
                         [](const auto& info) {
                           const testing::TestParamInfo<PLOTTYPE> mode(std::get<0>(info.param), info.index);
                           return ModeName(mode) + (std::get<1>(info.param) == Leaving::Quit ? "_Quit" : "_Kill");
                         });

}  // namespace
}  // namespace Game
