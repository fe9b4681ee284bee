/*
 * Runs the file, process and network helpers against the real system, inside the folder that the
 * fixture provides. Results are read back from disk or from what a child process printed. Writes
 * that are still under way end as frames are stepped, so the tests step before they ask for such a
 * result. Expected failures are taken from the log by count.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/fs/file_descriptor.h"
#include "framework/utils/file_util.h"
#include "framework/utils/game_util.h"
#include "framework/utils/net_util.h"
#include "framework/utils/process_util.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

namespace fs = std::filesystem;

class SystemTest : public EngineTest {
 protected:
  fs::path At(std::string_view name) const { return folder.Path() / name; }
  std::string Read(std::string_view name) const { return FileDescriptor(At(name), O_RDONLY).ReadAll(); }
};

TEST_F(SystemTest, AWriteReplacesTheWholeFile) {
  EXPECT_TRUE(FileUtil::WriteFile(At("file"), "a long first text"));
  // Shorter than the text before it, so a write that did not truncate would leave a tail of the
  // old text.
  EXPECT_TRUE(FileUtil::WriteFileWithMD5(At("file"), "短"));
  EXPECT_EQ(Read("file"), "短");
  EXPECT_TRUE(FileUtil::WriteFileWithMD5(At("file"), Bytes()));
  EXPECT_EQ(Read("file"), "");
}

TEST_F(SystemTest, AFailedWriteIsLoggedAndGivesFalse) {
  EXPECT_FALSE(FileUtil::WriteFile(At("missing/file"), "text"));
  // A file that cannot be opened has its result at once, with no frame stepped.
  EXPECT_FALSE(FileUtil::WriteFileWithMD5Async(At("missing/file"), "text").Result());
  // This device opens normally and refuses the data with "no space left", so the failure comes
  // later, during the write itself.
  const auto onFullDisk = FileUtil::WriteFileAsync("/dev/full", "text");
  Step(2);
  EXPECT_FALSE(onFullDisk.Result());
  EXPECT_EQ(log.TakeErrors(), 3U);
}

TEST_F(SystemTest, TheSecondOfTwoOverlappingWritesFailsAndHarmsNothing) {
  const auto first = FileUtil::WriteFileWithMD5Async(At("file"), "first");
  // The first write still holds the file, since no frame has turned. The second is refused, not
  // queued, and the path is free again once the first has ended.
  EXPECT_FALSE(FileUtil::WriteFile(At("file"), "second"));
  EXPECT_EQ(log.TakeErrors("file"), 1U);
  Step(2);
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(Read("file"), "first");
  EXPECT_TRUE(FileUtil::WriteFile(At("file"), "third"));
}

TEST_F(SystemTest, AFolderIsCopiedIntoItselfOnce) {
  fs::create_directories(At("sub"));
  for (const char* name : {"a", "a.sidecar", "sub/b"}) FileUtil::WriteFile(At(name), name);
  // The target lies inside the source. The copy must not pick up its own output, or it would nest
  // without end.
  GameUtil::CopyDirectory(folder.Path(), At("sub/copy"), true, true, true);
  EXPECT_EQ(Read("sub/copy/sub/b"), "sub/b");
  EXPECT_FALSE(fs::exists(At("sub/copy/a.sidecar")) || fs::exists(At("sub/copy/sub/copy")));

  GameUtil::CopyDirectory(At("sub"), At("flat"), false);
  EXPECT_TRUE(fs::exists(At("flat/b")) && !fs::exists(At("flat/copy")));
  // The call before has already put "b" there; with the fourth argument false, a file in the way
  // is an error.
  EXPECT_THROW(GameUtil::CopyDirectory(At("sub"), At("flat"), false, false), fs::filesystem_error);
  EXPECT_THAT(
      [&] { GameUtil::CopyDirectory(At("none"), At("flat"), true); },
      testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Source directory not found: " + At("none").string())));
}

TEST_F(SystemTest, AProgramGetsItsArgumentsUntouched) {
  std::vector<std::string> outputs;
  const auto keep = [&](const std::string& output) { outputs.push_back(output); };
  ProcessUtil::RunProcess("echo", {"$(id); *"}, folder.Path(), keep);
  // Prints only blanks, and the callback is not called for it: two outputs are expected from three
  // runs.
  ProcessUtil::RunProcess("echo", {" "}, folder.Path(), keep);
  // More than a pipe holds by default on Linux, so a runner that left the error stream unread
  // would hang here. None of it may reach the callback.
  ProcessUtil::RunShell({"-c", "head -c 200000 /dev/zero >&2; pwd -P"}, folder.Path(), keep);
  EXPECT_THAT(outputs, testing::ElementsAre("$(id); *\n", fs::canonical(folder.Path()).string() + "\n"));
  EXPECT_THROW(ProcessUtil::RunProcess("no-such-program", {}, folder.Path()), std::system_error);
  EXPECT_THROW(ProcessUtil::RunProcess("echo", {}, At("missing")), std::system_error);
}

TEST_F(SystemTest, TheDesktopsOpenerGetsTheAddressAsOneArgument) {
  // Stands in for the desktop's opener and ends each argument with a bar, so one bar means one
  // argument. PATH holds just this folder by then, which lets the script find the pipe through it.
  FileUtil::WriteFile(At("xdg-open"), "#!/bin/sh\nprintf '%s|' \"$@\" > \"$PATH/opened\"\n");
  fs::permissions(At("xdg-open"), fs::perms::owner_all);
  // A named pipe makes the read wait until the script has opened, written and closed it, so no
  // sleep is needed. The check stands before PATH changes, since a failure returns from the test.
  ASSERT_EQ(mkfifo(At("opened").c_str(), S_IRWXU), 0);
  const std::string searchPath = std::getenv("PATH");
  setenv("PATH", folder.Path().c_str(), 1);
  // Catches what the body throws, so that PATH is restored below in that case too. The "./" in
  // front keeps the leading dashes from being read as an option.
  EXPECT_NO_THROW({
    GameUtil::OpenURL("--help; $(id)");
    EXPECT_EQ(Read("opened"), "./--help; $(id)|");
  });
  setenv("PATH", searchPath.c_str(), 1);
}

TEST_F(SystemTest, TheHardwareAddressIsNotTheLoopbacks) {
  // An empty result passes as well, for a machine with no address to give.
  EXPECT_THAT(NetUtil::GetMacAddress(),
              testing::AllOf(testing::MatchesRegex("([0-9A-F]{12})?"), testing::Ne("000000000000")));
}

}  // namespace
}  // namespace Tavix
