#include "engine/audio/audio_output.h"

#include <AL/alc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace Engine {
namespace {

// On a machine without a sound card, opening the device makes the sound libraries complain on the console, which the
// game quietens before it opens one; its own line about the silence is all the player sees. It is tried in a process
// of its own, since each library reads how it should speak only once.
TEST(AudioOutput, TheSoundLibrariesSayNothingOnTheConsoleWhenThereIsNoDevice) {
  const std::filesystem::path console = testing::TempDir() + "/sound-console.txt";
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(console.c_str(), "w", stderr)) _exit(3);
    // As the game starts when not asked for notes.
    Log::SetConsoleLevel(LogLevel::Warning);
    QuietenSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device) alcCloseDevice(device);
    std::fflush(stderr);
    _exit(device ? 2 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "this machine has a sound device";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  std::stringstream written;
  written << std::ifstream(console).rdbuf();
  EXPECT_EQ(written.str(), "");
}

}  // namespace
}  // namespace Engine
