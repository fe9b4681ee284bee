// The archives that the build before this one left behind, each with a life stopped by a kill in the middle of one of
// the four modes, as its own harness wrote them. Every one loads, its life goes on where it stood, and the counts of
// its luck stand.
#include <fstream>
#include <sstream>

#include "debug/bot/auto_test.h"
#include "game/boot/game_settings.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "storage/archive/archive_files.h"
#include "storage/game_storage_system.h"
#include "support/game_test.h"

namespace Game {
namespace {

class OlderArchiveTest : public GameTest, public testing::WithParamInterface<std::string_view> {
 protected:
  static JsonValue Fixture() {
    std::ifstream file(fmt::format("{}/game/liferun/fixtures/older_build_{}.json", MORVATH_TESTS_DIR, GetParam()));
    std::stringstream text;
    text << file.rdbuf();
    return JsonValue::Parse(text.str());
  }
};

TEST_P(OlderArchiveTest, ContinuesItsLifeWithItsLuckAsItWas) {
  const JsonValue records = Fixture();
  ASSERT_TRUE(records.Find("GlobalStorageSaveData"));
  const int age =
      static_cast<int>(records.Find("GlobalStorageSaveData")->Find("fields")->Find("lifeCurr")->AsInteger());
  Quit();
  ArchiveFiles(SaveFolder(), GameSettings::Load(options.settings).archivePassword).Write(records);
  Boot();
  ClickText("确定");
  ASSERT_TRUE(WaitUntil([] { return IsViewOpen<MainView>() && !IsViewOpening<MainView>(); }));
  EXPECT_EQ(CurrentLife().LifeCurr(), age);
  EXPECT_EQ(log.TakeWarnings("The stored life cannot be continued"), 0);
  for (const Outcome kind : kEveryOutcome) {
    const JsonValue* kept = records.Find("RuleStreams")->Find("Drawn")->Find(SavedName(kind));
    EXPECT_EQ(RuleStreams::Drawn(kind), kept ? kept->AsInteger() : 0) << SavedName(kind);
  }
  // And it plays on to its end.
  AutoTest bot;
  bot.Run();
  EXPECT_TRUE(WaitUntil([] { return static_cast<bool>(GetSingletonView<FinishView>()); }, 600));
}

INSTANTIATE_TEST_SUITE_P(EveryMode, OlderArchiveTest, testing::Values("main", "mystery", "big", "chapters"));

}  // namespace
}  // namespace Game
