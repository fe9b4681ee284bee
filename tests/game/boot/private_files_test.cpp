// Whatever the umask, every file and folder that the game makes for its data is the player's alone.
#include <sys/stat.h>

#include "engine/prefs/preferences.h"
#include "game/state/bag/item_helper.h"
#include "storage/archive/archive_files.h"
#include "support/game_test.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

class PrivateFilesTest : public GameTest {
 protected:
  void SetUp() override {}
};

TEST_F(PrivateFilesTest, WhatTheGameMakesIsThePlayersAloneWhateverTheUmask) {
  const fs::path made = options.dataDir / "made";
  options.dataDir = made / "data";  // folders that the game makes, too
  const mode_t umask = ::umask(0);
  Boot();
  ItemHelper::AddItem(10003, 1);
  Engine::Preferences::SetInt("level", 1);
  Restart();
  Engine::Preferences::SetInt("level", 2);
  Quit();
  ::umask(umask);

  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(made)) {
    found.push_back(fs::relative(entry.path(), made).string());
    const fs::perms others =
        fs::symlink_status(entry.path()).permissions() & (fs::perms::group_all | fs::perms::others_all);
    EXPECT_EQ(others, fs::perms::none) << found.back();
  }
  for (const fs::path& file : {fs::path("data") / "preferences.json", fs::path("data") / "UserData" / "archive.sav",
                               fs::path("data") / "UserData" / "archive.bak"}) {
    EXPECT_THAT(found, testing::Contains(file.string()));
  }
}

}  // namespace
}  // namespace Game
