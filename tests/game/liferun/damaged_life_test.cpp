// A stored life that opens but cannot be read back is given up soundly: the player is told, stays at home with the
// account as it was, is not offered the life again, and can begin another.
#include "debug/bot/auto_test.h"
#include "drive/lives.h"
#include "game/boot/game_settings.h"
#include "game/liferun/every_mode.h"
#include "game/liferun/run_screen_fixture.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/state/user/user_model.h"
#include "storage/archive/archive_files.h"
#include "storage/game_storage_system.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

// One fight of a battle as the game writes it, with its special damage's type and ratio, and its damage taken.
std::string Fight(std::string_view type, std::string_view ratio, std::string_view taken = "0") {
  return fmt::format(
      R"([{{"wuliEnemyHurt": 0, "fashuEnemyHurt": 0, "teshuEnemyHurt": 0, "teshuType": {}, "teshuRadio": {},
           "realWuliHurt": {}, "realFashuHurt": 0, "realTeshuHurt": 0, "realFinalHurt": 0, "realwuliHDDerate": 0,
           "realfashuHDDerate": 0}}])",
      type, ratio, taken);
}

class DamagedLifeTest : public RunScreenFixture {
 protected:
  // Replaces one share of the stored life in the archive on disk.
  void Damage(std::string_view share, std::string_view json) {
    ArchiveFiles files(SaveFolder(), GameSettings::Load(options.settings).archivePassword);
    JsonValue records = files.Load().records.Tree();
    JsonValue life = *records.Find("GlobalStorageSaveData");
    JsonValue fields = *life.Find("fields");
    fields.Set(share, JsonValue::Parse(json));
    life.Set("fields", fields);
    records.Set("GlobalStorageSaveData", life);
    files.Write(records);
  }
};

TEST_F(DamagedLifeTest, IsGivenUpAndSaidSo) {
  const struct {
    std::string_view share, json;
  } damages[] = {
      {"PlotDefineID", R"({"a":1})"},  {"stone", "1e300"},           {"ListPlotAppear", R"({"1":2})"},
      {"CharacterSoulsDict", "[1,2]"}, {"battleDatas", R"("none")"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.share);
    StartNewAccount();
    Begin();
    for (int year = 0; year < 3; ++year) ClickText(fmt::format("第{}年", year));
    Step(3);
    const int stamina = GetModel<UserModel>().Power();
    Quit();
    Damage(damage.share, damage.json);
    Boot();
    ClickText("确定");
    Step(5);
    EXPECT_THAT(TakeToasts(), testing::Contains("上次轮回数据已损坏，无法继续"));
    EXPECT_EQ(log.TakeWarnings("The stored life cannot be continued"), 1);
    EXPECT_FALSE(IsTopView<MainView>());
    EXPECT_FALSE(GameStorageSystem::IsHasData());
    EXPECT_EQ(GetModel<UserModel>().Power(), stamina);
    Restart();
    EXPECT_FALSE(Shows("有上次轮回数据，是否继续，取消会清除上次数据"));
    Begin();
    ClickText("第0年");
  }
}

// Every field of a stored life is one the game wrote, unless a later version added it. Edited as a player might, a
// life that lacks one, holds null, holds a field of the wrong kind or names a row the tables lack is given up with the
// toast; one from before a field was added, or with no period, is continued as it stood.
TEST_F(DamagedLifeTest, EveryFieldIsCheckedAndOnlyThoseAddedLaterMayBeMissing) {
  const auto without = [](std::string_view name) {
    return [name = std::string(name)](JsonValue& fields) {
      JsonValue::Object kept;
      for (const JsonValue::Member& field : fields.AsObject()) {
        if (field.key != name) kept.push_back(field);
      }
      fields = JsonValue(std::move(kept));
    };
  };
  const auto with = [](std::string_view name, std::string_view json) {
    return [name = std::string(name), json = std::string(json)](JsonValue& fields) {
      fields.Set(name, JsonValue::Parse(json));
    };
  };
  const auto whole = [](std::string_view json) {
    return [json = std::string(json)](JsonValue& fields) { fields = JsonValue::Parse(json); };
  };
  const auto withAll = [](std::string_view json) {
    return [json = std::string(json)](JsonValue& fields) {
      const JsonValue changes = JsonValue::Parse(json);
      for (const JsonValue::Member& field : changes.AsObject()) fields.Set(field.key, field.value);
    };
  };
  const std::string damaged = "上次轮回数据已损坏，无法继续";
  Boot();
  const cfg::FubenDefine otherDungeon = ConfigManager::Tables().FubenMystery.DataList.at(0);
  const auto lacks = [](std::string_view row) {
    return fmt::format("上次轮回数据与当前游戏数据不符（没有{}），无法继续", row);
  };
  const struct {
    std::string_view edit;
    std::function<void(JsonValue&)> change;
    std::string toast;  // none where the life goes on
  } edits[] = {
      {"no fields at all", whole("null"), damaged},
      {"fields that are no object", whole("7"), damaged},
      {"only one field", whole(R"({"PeriodID": 0})"), damaged},
      {"the stones null", with("stone", "null"), damaged},
      {"the attributes null", with("attrsSaveData", "null"), damaged},
      {"a kind's holdings null", with("CharacterTreasureDict", "null"), damaged},
      {"the period null", with("PeriodID", "null"), damaged},
      {"the period of the wrong kind", with("PeriodID", R"("一")"), damaged},
      {"the age missing", without("lifeCurr"), damaged},
      {"the period missing", without("PeriodID"), damaged},
      {"the battle's state missing", without("isMulti"), damaged},
      {"the starting total missing", without("InitTotalArr"), damaged},
      {"a soul field missing", without("WatchADNum"), damaged},
      {"a period the tables lack", with("PeriodID", "999999"), lacks("境界 999999")},
      {"the passed dungeons missing", without("HasPassFuBen"), damaged},
      {"the plot's second line missing", without("PlotDefineStr"), damaged},
      {"a dungeon of no type", withAll(R"({"CurFubenType": 9, "CurFubenID": 0})"), damaged},
      // Inside a share as at its top: every member of its records is one the game always wrote.
      {"the attributes empty", with("attrsSaveData", "{}"), damaged},
      {"the attributes' lists null", with("attrsSaveData", R"({"AllRoleAttrsKey": null, "AllRoleAttrsDetail": null})"),
       damaged},
      {"an attribute's sources null",
       with("attrsSaveData", R"({"AllRoleAttrsKey": [1], "AllRoleAttrsDetail": [null]})"), damaged},
      {"a source's value null",
       with("attrsSaveData", R"({"AllRoleAttrsKey": [1], "AllRoleAttrsDetail": [{"Base": null}]})"), damaged},
      {"a kind's store lacking its sources", with("attrsZhenFaSaveData", R"({"AllRoleAttrsKey": []})"), damaged},
      {"the souls' store lacking its types", with("attrsFaBaoSaveData", R"({"AllRoleAttrsDetail": []})"), damaged},
      {"a fight lacking a member", with("battleDatas", R"([{"teshuType": 0}])"), damaged},
      {"a fight's damage null", with("battleDatas", Fight("0", "0", "null")), damaged},
      {"a year shown lacking its line", with("ShownYears", R"([{"ID": 1, "Param": "", "InFuben": false}])"), damaged},
      {"a year shown that is null", with("ShownYears", "[null]"), damaged},
      {"an elixir's count null", with("CharacterDanYaoDict", R"({"1": null})"), damaged},
      {"a kind's bonus null", with("tempDanYaoAttrsDict", R"({"1": null})"), damaged},
      {"a fetter's members null", with("fetterDict", R"({"12": null})"), damaged},
      // Every field that names rows, by where its ids stand: itself, a list, a map's keys or values, or a record
      // inside it.
      {"a fetter the tables lack", with("listSoulFetter", "[987654]"), lacks("羁绊 987654")},
      {"a soul the tables lack", with("CharacterSoulsDict", R"({"987654": 1})"), lacks("法宝 987654")},
      {"a fetter's members of a fetter the tables lack", with("fetterDict", R"({"987654": [20018]})"),
       lacks("羁绊 987654")},
      {"a fetter's member the tables lack", with("fetterDict", R"({"12": [987654]})"), lacks("物品 987654")},
      {"a technique the tables lack in a slot", with("CharacterTreasureDict", R"({"0": 987654})"),
       lacks("功法 987654")},
      {"a technique the tables lack in the bag", with("TreasureBagList", "[987654]"), lacks("功法 987654")},
      {"a formation the tables lack", with("CharacterZhenFaDict", R"({"0": 987654})"), lacks("阵法 987654")},
      {"a talisman the tables lack", with("CharacterFuLuDict", R"({"0": 987654})"), lacks("符箓 987654")},
      {"an elixir the tables lack", with("CharacterDanYaoDict", R"({"987654": 1})"), lacks("丹药 987654")},
      {"an attribute the tables lack in the life's store",
       with("attrsSaveData", R"({"AllRoleAttrsKey": [987654], "AllRoleAttrsDetail": [{}]})"), lacks("属性 987654")},
      {"an attribute the tables lack in a kind's store",
       with("attrsZhenFaSaveData", R"({"AllRoleAttrsKey": [987654], "AllRoleAttrsDetail": [{}]})"),
       lacks("属性 987654")},
      {"an attribute the tables lack among a kind's bonuses", with("tempDanYaoAttrsDict", R"({"987654": 3})"),
       lacks("属性 987654")},
      {"an attribute the tables lack among the souls' bonuses", with("tempBaseAttrsList", R"({"987654": 3})"),
       lacks("属性 987654")},
      {"an attribute the tables lack among the fetters' bonuses", with("fetterPercentageDict", R"({"987654": 3})"),
       lacks("属性 987654")},
      {"an attribute the tables lack in a fight", with("battleDatas", Fight("987654", "0")), lacks("属性 987654")},
      {"an immortal the tables lack", with("ImmortalType", "987654"), lacks("仙灵 987654")},
      {"an immortal's gift the tables lack", with("Gains", "[987654]"), lacks("天赋 987654")},
      {"an immortal's offer the tables lack", with("Offered", "987654"), lacks("天赋 987654")},
      {"a plot shown the tables lack", with("ListPlotAppear", "[987654]"), lacks("剧情 987654")},
      {"a plot of earlier years the tables lack",
       with("ShownYears", R"([{"ID": 987654, "Param": "", "Line": "", "InFuben": false}])"), lacks("剧情 987654")},
      {"offers drawn at a plot the tables lack", withAll(R"({"OffersPlotID": 987654, "Offers": [1]})"),
       lacks("剧情 987654")},
      {"a battle's plot the tables lack", with("randomBattlePlotList", "[987654]"), lacks("剧情 987654")},
      {"a passed dungeon the tables lack", with("HasPassFuBen", "[987654]"), lacks("副本 987654")},
      {"a dungeon the tables lack", withAll(R"({"CurFubenType": 0, "CurFubenID": 987654})"), lacks("副本 987654")},
      {"a dungeon of another story",
       withAll(fmt::format(R"({{"CurFubenType": {}, "CurFubenID": {}}})", static_cast<int>(otherDungeon.Type),
                           otherDungeon.ID)),
       lacks(fmt::format("副本 {}", otherDungeon.ID))},
      {"a tribulation of a period the tables lack", with("AnnouncedTribulations", "[987654]"), lacks("境界 987654")},
      {"the immortal's offer from before it was kept", without("Offered"), ""},
      {"the years shown from before they were kept", without("ShownYears"), ""},
      {"no period", with("PeriodID", "0"), ""},
      // A ratio that no JSON number could hold is written as null, and reads as none.
      {"a fight's special ratio written as null", with("battleDatas", Fight("0", "null")), ""},
  };
  StartNewAccount();
  Begin();
  for (int year = 0; year < 3; ++year) ClickText(fmt::format("第{}年", year));
  Step(3);
  const int age = CurrentLife().LifeCurr();
  const int stamina = GetModel<UserModel>().Power();
  Quit();
  const TemporaryFolder stored;
  std::filesystem::copy(SaveFolder(), stored.Path() / "life", std::filesystem::copy_options::recursive);
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.edit);
    std::filesystem::remove_all(SaveFolder());
    std::filesystem::copy(stored.Path() / "life", SaveFolder(), std::filesystem::copy_options::recursive);
    ArchiveFiles files(SaveFolder(), GameSettings::Load(options.settings).archivePassword);
    JsonValue records = files.Load().records.Tree();
    JsonValue life = *records.Find("GlobalStorageSaveData");
    JsonValue fields = *life.Find("fields");
    edit.change(fields);
    life.Set("fields", fields);
    records.Set("GlobalStorageSaveData", life);
    files.Write(records);

    Boot();
    ClickText("确定");
    Step(5);
    if (edit.toast.empty()) {
      EXPECT_TRUE(WaitUntil([] { return IsTopView<MainView>() && !IsViewOpening<MainView>(); }));
      EXPECT_EQ(CurrentLife().LifeCurr(), age);
      EXPECT_TRUE(TakeToasts().empty());
      Quit();
      continue;
    }
    EXPECT_THAT(TakeToasts(), testing::Contains(edit.toast));
    EXPECT_EQ(log.TakeWarnings("The stored life cannot be continued"), 1);
    EXPECT_FALSE(IsTopView<MainView>());
    EXPECT_FALSE(GameStorageSystem::IsHasData());
    EXPECT_EQ(GetModel<UserModel>().Power(), stamina);
    Quit();
  }
}

class GoodLifeTest : public GameTest, public testing::WithParamInterface<PLOTTYPE> {
 protected:
  GoodLifeTest() { SetSwitches({.freeAd = false}); }

  // Lets the bot play until the life ends or `until` holds, and checks the stored life whenever the plot or the age
  // has moved on. Empty when every check passed.
  std::string PlayChecking(const std::function<bool()>& until) {
    AutoTest bot;
    bot.Run();
    std::string refused;
    const PlotDefine* checkedPlot = nullptr;
    int checkedAge = -1;
    WaitUntil(
        [&] {
          const PlotDefine* plot = PlotManager::Instance().CurPlotDefine();
          const int age = CurrentLife().LifeCurr();
          if (GameStorageSystem::IsHasData() && (plot != checkedPlot || age != checkedAge)) {
            checkedPlot = plot;
            checkedAge = age;
            try {
              GameStorageSystem::Check(StorageManager::GetOrCreateStorageModel<GlobalStorageSaveData>());
              ++checks_;
            } catch (const std::exception& error) {
              refused = fmt::format("at age {}: {}", age, error.what());
            }
          }
          return !refused.empty() || until() || GetSingletonView<FinishView>();
        },
        600);
    return refused;
  }

  int checks_ = 0;
};

// Whatever a whole life of any mode keeps (empty slots, no offer, no dungeon, a fight without special damage, the
// dungeons and plots of its own story) passes the check of its rows at every step, and a life left halfway is continued
// as it stood.
TEST_P(GoodLifeTest, EveryStoredLifeOfAWholeLifeFitsTheTables) {
  StartNewAccount();
  // The easiest main story is the longest, and another of its difficulties is as good a test.
  BeginLife(*this, {.mode = GetParam(), .difficulty = GetParam() == PLOTTYPE::PlotType1 ? 2 : 1});
  EXPECT_EQ(PlayChecking([] { return CurrentLife().LifeCurr() >= 8 && GameStorageSystem::IsHasData(); }), "");
  ASSERT_GE(CurrentLife().LifeCurr(), 8);
  Step(3);
  const int age = CurrentLife().LifeCurr();
  Quit();
  Boot();
  ClickText("确定");
  // The life goes on where it stood, under whatever its achievements open.
  ASSERT_TRUE(WaitUntil([] { return IsViewOpen<MainView>() && !IsViewOpening<MainView>(); }));
  EXPECT_EQ(CurrentLife().LifeCurr(), age);
  EXPECT_EQ(log.TakeWarnings("The stored life cannot be continued"), 0);
  EXPECT_EQ(PlayChecking([] { return false; }), "");
  EXPECT_TRUE(GetSingletonView<FinishView>());
  EXPECT_GT(checks_, 20);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, GoodLifeTest, EveryMode(), &ModeName);

}  // namespace
}  // namespace Game
