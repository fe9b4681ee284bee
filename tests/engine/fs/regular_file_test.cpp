#include "engine/fs/regular_file.h"

#include <gmock/gmock.h>

#include "engine/fs/replace_file.h"
#include "support/engine_test.h"
#include "support/odd_files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::size_t kBound = std::size_t{1} << 20;

class RegularFileTest : public testing::Test {
 protected:
  fs::path At(std::string_view name) const { return folder_.Path() / name; }
  fs::path Outside(std::string_view name) const { return outside_.Path() / name; }
  static std::string Content(const fs::path& file) { return ReadRegularFile(file, kBound).value(); }

  TemporaryFolder folder_;
  TemporaryFolder outside_;
};

TEST_F(RegularFileTest, OnlyARegularFileWithinTheBoundIsRead) {
  const HangBound bound;
  for (const OddFile& odd : OddFiles()) {
    SCOPED_TRACE(odd.kind);
    fs::remove_all(folder_.Path() / "file");
    fs::remove_all(Outside("target"));
    odd.make(At("file"), Outside("target"));
    const BytesRead read;
    if (odd.isLinkToAFile) {
      EXPECT_EQ(ReadRegularFile(At("file"), kBound), "outside");
    } else if (odd.kind == "a dangling link") {
      EXPECT_EQ(ReadRegularFile(At("file"), kBound), std::nullopt);
    } else {
      EXPECT_THROW(ReadRegularFile(At("file"), kBound), UnusableFileError);
    }
    EXPECT_LE(read.Since(), kBound + 1);
  }
  EXPECT_EQ(ReadRegularFile(At("missing"), kBound), std::nullopt);
  ReplaceFile(At("whole"), std::string(kBound, 'x'));
  EXPECT_EQ(ReadRegularFile(At("whole"), kBound)->size(), kBound);
  EXPECT_THAT([&] { ReadRegularFile(At("whole"), kBound - 1); },
              testing::ThrowsMessage<UnusableFileError>(HasSubstr("more than")));
}

// A link left at the name of a file or of its draft is replaced by the file, and what it points to stays as it was.
TEST_F(RegularFileTest, AFileIsWrittenOnlyWhereItsNameIsNeverThroughALink) {
  const HangBound bound;
  for (const std::string_view linked : {"file", "file.new"}) {
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(fmt::format("a {} link at {}", dangling ? "dangling" : "live", linked));
      for (const fs::path& file : {At("file"), At("file.new"), Outside("target")}) fs::remove(file);
      if (!dangling) ReplaceFile(Outside("target"), "theirs");
      fs::create_symlink(Outside("target"), At(linked));

      ReplaceFile(At("file"), "ours");
      EXPECT_EQ(ReadRegularFile(At("file"), kBound), "ours");
      EXPECT_FALSE(fs::exists(fs::symlink_status(At("file.new"))));
      if (dangling) {
        EXPECT_FALSE(fs::exists(Outside("target")));
      } else {
        EXPECT_EQ(Content(Outside("target")), "theirs");
      }
    }
  }
  // A pipe at the draft's name is replaced, never waited on; a folder there, which cannot be, is set aside whole.
  fs::remove(At("file.new"));
  ::mkfifo(At("file.new").c_str(), 0600);
  ReplaceFile(At("file"), "again");
  EXPECT_EQ(Content(At("file")), "again");
  fs::create_directories(At("file.new") / "theirs");
  ReplaceFile(At("file"), "past the folder");
  EXPECT_EQ(Content(At("file")), "past the folder");
  EXPECT_TRUE(fs::is_directory(At("file.new.damaged-1") / "theirs"));
}

// Damage at every start would pile copies up, so of what is set aside only the newest few are kept, whatever each is. A
// folder, which the game never makes, is never removed.
TEST_F(RegularFileTest, OnlyTheNewestFewCopiesSetAsideAreKeptWhateverTheyAre) {
  const fs::path file = At("settings");
  const auto pipe = [&] { ::mkfifo(file.c_str(), 0600); };
  const std::function<void()> makes[] = {
      pipe,
      [&] { std::ofstream(file) << "x"; },
      pipe,
      [&] { fs::create_symlink(Outside("nowhere"), file); },
      [&] { fs::create_directory(file); },
      pipe,
      [&] { std::ofstream(file) << "y"; },
      pipe,
  };
  for (const auto& make : makes) {
    make();
    SetAside(file);
  }
  for (int copy = 1; copy <= static_cast<int>(std::size(makes)); ++copy) {
    const bool isKept = copy == 5 || copy > static_cast<int>(std::size(makes) - kKeptAside);
    EXPECT_EQ(IsAnythingAt(At(fmt::format("settings.damaged-{}", copy))), isKept) << copy;
  }
}

}  // namespace
}  // namespace Engine
