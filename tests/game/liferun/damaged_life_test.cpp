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

}  // namespace
}  // namespace Game
