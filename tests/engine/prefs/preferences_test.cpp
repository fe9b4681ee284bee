#include "engine/prefs/preferences.h"

#include "engine/assets/replace_file.h"
#include "support/engine_test.h"

namespace Engine::Preferences {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, SurviveARestartWithTheirKinds) {
  SetInt("level", -3);
  SetFloat("volume", 1);
  SetInt("gone", 1);
  Save();
  DeleteKey("gone");
  SetString("name", "青云");
  Application::NotifyQuit();
  RestartEngine();

  EXPECT_EQ(GetInt("level"), -3);
  EXPECT_EQ(GetFloat("volume"), 1);
  EXPECT_EQ(GetString("name"), "青云");
  EXPECT_FALSE(HasKey("gone"));
  EXPECT_EQ(GetInt("name", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileStartsAfreshAndAFailedSaveIsTriedAgain) {
  const std::filesystem::path file = Application::PersistentFolder() / "preferences.json";
  ReplaceFile(file, "{\"level\": ");
  SetInt("level", 2);
  EXPECT_EQ(log.TakeWarnings("damaged"), 1);

  std::filesystem::create_directory(file.string() + ".new");
  Save();
  EXPECT_EQ(log.TakeErrors("Cannot write"), 1);
  std::filesystem::remove(file.string() + ".new");
  Save();
  RestartEngine();
  EXPECT_EQ(GetInt("level"), 2);
}

}  // namespace
}  // namespace Engine::Preferences
