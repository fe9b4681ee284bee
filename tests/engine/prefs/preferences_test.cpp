#include "engine/prefs/preferences.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/fs/regular_file.h"
#include "engine/fs/replace_file.h"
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

  // A folder where the file itself goes cannot be replaced; the save fails, and the next one after it is gone succeeds.
  std::filesystem::create_directories(file / "theirs");
  Save();
  EXPECT_EQ(log.TakeErrors("preferences.json"), 1);
  std::filesystem::remove_all(file);
  Save();
  RestartEngine();
  EXPECT_EQ(GetInt("level"), 2);
}

// A number written by hand or by another program that its kind cannot hold reads as missing, not as some other number.
TEST_F(PreferencesTest, ANumberItsKindCannotHoldReadsAsMissing) {
  const std::filesystem::path file = Application::PersistentFolder() / "preferences.json";
  const struct {
    const char* stored;
    float asFloat;
    int asInt;
  } cases[] = {
      {"0.25", 0.25F, 7},
      {"3e38", 3e38F, 7},
      {"1e300", 7, 7},
      {"-1e300", 7, 7},
      {"-2147483648", 7, std::numeric_limits<int>::min()},
      {"2147483648", 7, 7},
      {"-9223372036854775808", 7, 7},
      {"18446744073709551611", 7, 7},
  };
  for (const auto& [stored, asFloat, asInt] : cases) {
    SCOPED_TRACE(stored);
    ReplaceFile(file, fmt::format(R"({{"number": {}}})", stored));
    RestartEngine();
    EXPECT_EQ(GetFloat("number", 7), asFloat);
    EXPECT_EQ(GetInt("number", 7), asInt);
    // Setting a number it could not hold is a change.
    SetFloat("number", 7);
    EXPECT_EQ(GetFloat("number", 0), 7);
  }
}

// A quit after a start that set only what was stored writes nothing; a value of another kind is written, since it would
// not read back.
TEST_F(PreferencesTest, OnlyAChangeIsWritten) {
  const std::filesystem::path file = Application::PersistentFolder() / "preferences.json";
  const std::string stored = R"({ "level": 3, "volume": 0.5, "name": "青云" })";
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"", [] { SetInt("level", 3); }},          {"", [] { SetFloat("volume", 0.5F); }},
      {"", [] { SetString("name", "青云"); }},   {"", [] { DeleteKey("gone"); }},
      {"level", [] { SetFloat("level", 3); }},   {"volume", [] { SetInt("volume", 0); }},
      {"name", [] { SetString("name", "玄"); }}, {"level", [] { DeleteKey("level"); }},
  };
  for (const auto& [changed, change] : cases) {
    SCOPED_TRACE(changed);
    ReplaceFile(file, stored);
    RestartEngine();
    change();
    Application::NotifyQuit();
    EXPECT_EQ(ReadRegularFile(file, 1000) != stored, !changed.empty());
    RestartEngine();
    if (changed == "level") EXPECT_EQ(GetFloat("level", 7), HasKey("level") ? 3 : 7);
  }
}

// The draft's name is the game's own. A folder there, even one that holds something, is set aside as a damaged copy is,
// and never stops a save; the few newest such copies are kept.
TEST_F(PreferencesTest, AFolderWhereTheDraftGoesIsSetAside) {
  const std::filesystem::path file = Application::PersistentFolder() / "preferences.json";
  const std::string draft = file.string() + ".new";
  for (int save = 1; save <= 5; ++save) {
    std::filesystem::create_directories(std::filesystem::path(draft) / "theirs");
    SetInt("level", save);
    Save();
    RestartEngine();
    EXPECT_EQ(GetInt("level"), save);
  }
  for (int copy = 1; copy <= 5; ++copy) {
    EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.damaged-{}/theirs", draft, copy))) << copy;
  }
}

// Written back, the file is never larger than it was read: a real number keeps its shortest form, whatever form it
// was read in, and reads back the same.
TEST_F(PreferencesTest, AFileIsWrittenBackNoLargerThanItWasRead) {
  const std::filesystem::path file = Application::PersistentFolder() / "preferences.json";
  const char* numbers[] = {"1e9",
                           "1E+09",
                           "12e3",
                           "-0.0",
                           "1e300",
                           "18446744073709551616",
                           "0.001",
                           "1.5",
                           "5e-324",
                           "1.7976931348623157e308",
                           "123456789012345678901234567890",
                           "2.5e-7",
                           "1e15"};
  for (const char* number : numbers) {
    SCOPED_TRACE(number);
    const std::string text = fmt::format(R"({{"volume":{},"list":[{},{{"at":{}}}]}})", number, number, number);
    ReplaceFile(file, text);
    RestartEngine();
    // Leaves the values as they were read, yet makes Save write them.
    SetInt("passing", 1);
    DeleteKey("passing");
    Save();
    const std::string written = ReadRegularFile(file, 1000).value_or("");
    // The keys are written in another order than the file's, so the file was written anew.
    EXPECT_NE(written, text);
    EXPECT_LE(written.size(), text.size()) << written;
    EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json::parse(text)) << written;
    EXPECT_TRUE(nlohmann::json::parse(written)["volume"].is_number_float()) << written;
  }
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
    const BytesRead read;
    RestartEngine();
    EXPECT_EQ(GetInt("level", 7), 7);
    EXPECT_LT(read.Since(), BytesRead::kFew);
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
