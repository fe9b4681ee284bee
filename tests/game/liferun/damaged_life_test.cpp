// A stored life that opens but cannot be read back is given up soundly: the player is told, stays at home with the
// account as it was, is not offered the life again, and can begin another.
#include "game/boot/game_settings.h"
#include "game/liferun/run_screen_fixture.h"
#include "game/state/user/user_model.h"
#include "storage/archive/archive_files.h"
#include "storage/game_storage_system.h"

namespace Game {
namespace {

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
  const std::string damaged = "上次轮回数据已损坏，无法继续";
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
      {"a period the tables lack", with("PeriodID", "999999"),
       "上次轮回数据与当前游戏数据不符（没有境界 999999），无法继续"},
      {"the immortal's offer from before it was kept", without("Offered"), ""},
      {"the years shown from before they were kept", without("ShownYears"), ""},
      {"no period", with("PeriodID", "0"), ""},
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

}  // namespace
}  // namespace Game
