// A stored life that decodes but names what the tables lack, as after a start with another pack, is never continued
// into a broken screen: the player is told why, and the life is given up as a damaged one is.
#include "debug/bot/auto_test.h"
#include "drive/lives.h"
#include "game/boot/game_settings.h"
#include "game/hub/hub_screens.h"
#include "game/liferun/every_mode.h"
#include "game/liferun/run_screens.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_model.h"
#include "storage/archive/archive_files.h"
#include "storage/game_storage_system.h"
#include "support/game_test.h"

namespace Game {
namespace {

using enum PLOTTYPE;

class MisfitLifeTest : public GameTest, public testing::WithParamInterface<PLOTTYPE> {
 protected:
  MisfitLifeTest() { SetSwitches({.freeAd = false}); }

  // The bot plays a few years, and the game is quit with the life stored.
  void StoreALife() {
    StartNewAccount();
    BeginLife(*this, {.mode = GetParam()});
    AutoTest bot;
    bot.Run();
    ASSERT_TRUE(WaitUntil([] { return GameStorageSystem::IsHasData() && CurrentLife().LifeCurr() >= 2; }, 120));
  }

  // Sets fields of the stored life in the archive on disk; `fields` null empties the life.
  void Change(const JsonValue& fields) {
    ArchiveFiles files(SaveFolder(), GameSettings::Load(options.settings).archivePassword);
    ArchiveRecords records = files.Load().records;
    JsonValue life = *records.Find(GlobalStorageSaveData::kStorageKey);
    JsonValue stored = fields.IsNull() ? JsonValue(JsonValue::Object()) : *life.Find("fields");
    if (fields.IsObject()) {
      for (const auto& [name, value] : fields.AsObject()) stored.Set(name, value);
    }
    life.Set("fields", stored);
    records.Set(GlobalStorageSaveData::kStorageKey, life);
    files.Write(records);
  }
};

TEST_P(MisfitLifeTest, IsGivenUpAndTheReasonSaid) {
  // The difficulty of each mode is kept in a field of its own; the mystery's floor is the account's, not the life's.
  const char* difficulty = GetParam() == PlotType1   ? R"({"gameDifficult": 7})"
                           : GetParam() == PlotType3 ? R"({"SelectBigPlotDiff": 9})"
                           : GetParam() == PlotType4 ? R"({"DovOrozOvoDifficulty": 9})"
                                                     : nullptr;
  const auto misfit = [](std::string_view reason) {
    return fmt::format("上次轮回数据与当前游戏数据不符（{}），无法继续", reason);
  };
  struct Misfit {
    const char* fields;  // null empties the life
    std::string toast;
    Action<cfg::Tables&> pack;  // what the next start's pack lacks, if anything
  };
  std::vector<Misfit> misfits{
      {nullptr, "上次轮回数据已损坏，无法继续"},
      {R"({"PlotType": 9})", misfit("没有这种玩法")},
      {R"({"idCharacter": 987654})", misfit("没有角色 987654")},
      {R"({"listTalent": [987654]})", misfit("没有天赋 987654")},
      {R"({"PlotDefineID": 987654321, "CurFubenType": 0})", misfit("没有剧情 987654321")},
  };
  if (difficulty) misfits.push_back({difficulty, misfit("没有这一难度")});
  if (GetParam() == PlotType1) {
    misfits.push_back({R"({"gameDifficult": 1})", misfit("没有这一难度的剧情"),
                       [](cfg::Tables& tables) { tables.Plot1_2.DataList.clear(); }});
  }
  for (const auto& [fields, toast, pack] : misfits) {
    SCOPED_TRACE(toast);
    StoreALife();
    Step(3);
    const int stamina = GetModel<UserModel>().Power();
    Quit();
    Change(fields ? JsonValue::Parse(fields) : JsonValue());
    if (pack) {
      options.patchTables.Add(pack);
      options.refuseBrokenLinks = false;  // other rows name the plots it lacks
    }
    Boot();
    ClickText("确定");
    Step(5);
    EXPECT_THAT(TakeToasts(), testing::Contains(toast));
    EXPECT_EQ(log.TakeWarnings("The stored life cannot be continued"), 1);
    EXPECT_FALSE(IsViewOpen<MainView>());
    EXPECT_TRUE(IsViewOpen<VitalSpiritView>());
    EXPECT_FALSE(GameStorageSystem::IsHasData());
    EXPECT_EQ(GetModel<UserModel>().Power(), stamina);
    Restart();
    EXPECT_FALSE(Shows("有上次轮回数据"));
    options.patchTables.Clear();
    options.refuseBrokenLinks = true;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, MisfitLifeTest, EveryMode(), &ModeName);

}  // namespace
}  // namespace Game
