/*
 * Wraps file access and child processes so that failures arrive as exceptions with a readable
 * message. WriteFile builds on ReadFile to leave unchanged files alone.
 */
#include "files.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Bake {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
  if (fs::exists(file) && ReadFile(file) == content) return;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Without the flush, an error in writing buffered data would surface only in the destructor,
  // which reports nothing.
  if (!(out << content << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting keeps recipes built from this list the same
  // between runs.
  std::ranges::sort(files);
  return files;
}

void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // posix_spawnp expects the argument list to end with a null pointer. The pointers refer into
  // `command`, which must stay unchanged until the call.
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error(fmt::format("cannot start {}; is it installed?", command[0]));
  }
  int status = 0;
  // A status other than 0 covers both a non-zero exit code and death by a signal.
  if (waitpid(child, &status, 0) < 0 || status != 0) {
    throw std::runtime_error(fmt::format("failed: {}", fmt::join(command, " ")));
  }
}

}  // namespace Bake
