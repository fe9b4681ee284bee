#include "framework/utils/process_util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

#include "engine/format/text.h"
#include "engine/fs/file_descriptor.h"

namespace Tavix::ProcessUtil {
namespace {

constexpr int kDiscardOutput = -1;

pid_t Spawn(const std::string& fileName, Arguments arguments, const std::filesystem::path& folder, int output) {
  arguments.insert(arguments.begin(), fileName);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output == kDiscardOutput ? STDERR_FILENO : output, STDOUT_FILENO);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const int error = posix_spawnp(&child, fileName.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + fileName);
  return child;
}

void WaitFor(pid_t child) {
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void RunProcess(const std::string& fileName, const Arguments& arguments, const std::filesystem::path& workingDirectory,
                const OutputCallback& outputCallback) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
  const FileDescriptor reader(ends[0]);
  // Our copy of the writing end closes with this statement, or the read would never finish.
  const pid_t child = Spawn(fileName, arguments, workingDirectory, FileDescriptor(ends[1]).Get());
  const std::string output = reader.ReadAll();
  WaitFor(child);
  if (outputCallback && !Trim(output).empty()) outputCallback(output);
}

void RunShell(const Arguments& arguments, const std::filesystem::path& workingDirectory,
              const OutputCallback& outputCallback) {
  RunProcess("bash", arguments, workingDirectory, outputCallback);
}

void Launch(const std::string& fileName, const Arguments& arguments) {
  std::thread(WaitFor, Spawn(fileName, arguments, {}, kDiscardOutput)).detach();
}

}  // namespace Tavix::ProcessUtil
