#include "engine/prefs/preferences.h"

#include <chrono>

#include "engine/assets/regular_file.h"
#include "engine/assets/replace_file.h"
#include "support/engine_test.h"
#include "support/odd_files.h"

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

// A file that is no regular file, too large or too deep is set aside, whole, and the device's settings start from
// their defaults, at once; what is written back is no larger than what was read.
TEST_F(PreferencesTest, AFileTheyCannotUseIsSetAsideAtOnce) {
  const HangBound bound;
  const std::filesystem::path file = Application::PersistentFolder() / "preferences.json";
  const auto nested = [](int depth) {
    return R"({"level":3,"deep":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
  };
  std::vector<OddFile> odd = OddFiles();
  for (const int depth : {100'000, 5'000, 33}) {
    odd.push_back(
        {"nested deep", [=](const std::filesystem::path& at, const auto&) { ReplaceFile(at, nested(depth)); }});
  }
  odd.push_back({"too large", [](const std::filesystem::path& at, const auto&) {
                   ReplaceFile(at, R"({"level":3,"pad":")" + std::string(2 << 20, 'x') + R"("})");
                 }});
  const TemporaryFolder outside;
  for (const OddFile& kind : odd) {
    SCOPED_TRACE(kind.kind);
    std::filesystem::remove_all(outside.Path() / "target");
    std::filesystem::remove(file);
    kind.make(file, outside.Path() / "target");
    const auto start = std::chrono::steady_clock::now();
    RestartEngine();
    EXPECT_EQ(GetInt("level", 7), 7);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // A link that leads nowhere is no file, and is replaced by the first save.
    const bool isFile = kind.kind != "a dangling link";
    EXPECT_EQ(log.TakeWarnings("damaged"), isFile ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(file)), !isFile);
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".damaged-1")), isFile);
    SetInt("level", 2);
    Save();
    if (kind.isLinkToAFile) EXPECT_EQ(ReadRegularFile(outside.Path() / "target", 100), "outside");
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    EXPECT_FALSE(kind.kind == "a dangling link" && std::filesystem::exists(outside.Path() / "target"));
    for (const auto& entry : std::filesystem::directory_iterator(Application::PersistentFolder())) {
      if (entry.path().string().find(".damaged-") != std::string::npos) std::filesystem::remove_all(entry.path());
    }
  }

  ReplaceFile(file, nested(32));
  RestartEngine();
  EXPECT_EQ(GetInt("level"), 3);
  SetInt("level", 4);
  Save();
  EXPECT_LE(std::filesystem::file_size(file), nested(32).size());
}

}  // namespace
}  // namespace Engine::Preferences
