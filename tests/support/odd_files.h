// What else than a regular file can stand at a name, for the tables of tests that read and write the game's files,
// and a bound on a test that would otherwise hang on one.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct OddFile {
  std::string_view kind;
  // Puts it at `file`. `outside` is a file of another folder, which a link may point to.
  std::function<void(const std::filesystem::path& file, const std::filesystem::path& outside)> make;
  bool isLinkToAFile = false;  // Read as the file it points to.
};

inline std::vector<OddFile> OddFiles() {
  namespace fs = std::filesystem;
  return {
      {"a pipe with no writer", [](const fs::path& file, const fs::path&) { ::mkfifo(file.c_str(), 0600); }},
      {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); }},
      {"a device", [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); }},
      {"a sparse file of 2 GB",
       [](const fs::path& file, const fs::path&) {
         {
           const std::ofstream create(file);
         }
         fs::resize_file(file, std::uintmax_t{2} << 30);
       }},
      {"a link to a pipe",
       [](const fs::path& file, const fs::path& outside) {
         ::mkfifo(outside.c_str(), 0600);
         fs::create_symlink(outside, file);
       }},
      {"a dangling link", [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside, file); }},
      {"a link to itself", [](const fs::path& file, const fs::path&) { fs::create_symlink(file.filename(), file); }},
      {"a link to a file",
       [](const fs::path& file, const fs::path& outside) {
         std::ofstream(outside) << "outside";
         fs::create_symlink(outside, file);
       },
       true},
  };
}

// The bytes that this process has read by system calls since it was made, all its threads together: what a reader of
// an odd file must not have read shows here however loaded the machine is, where a clock would only guess at it.
class BytesRead {
 public:
  BytesRead() : start_(Total()) {}
  std::uint64_t Since() const { return Total() - start_; }

  // Far less than a reader that went on into a device or a sparse file of gigabytes reads, and far more than the game
  // reads to start.
  static constexpr std::uint64_t kFew = std::uint64_t{256} << 20;

 private:
  static std::uint64_t Total() {
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
      std::uint64_t count = 0;
      io >> count;
      if (name == "rchar:") return count;
    }
    throw std::runtime_error("/proc/self/io tells no bytes read");
  }

  std::uint64_t start_;
};

// Ends the whole test program, as a failure, if the test is still running after `seconds`. It is there to catch a hang,
// not to time the test: the default leaves room for a loaded machine under the sanitizers.
class HangBound {
 public:
  explicit HangBound(unsigned seconds = 600) { ::alarm(seconds); }
  ~HangBound() { ::alarm(0); }
  HangBound(const HangBound&) = delete;
  HangBound& operator=(const HangBound&) = delete;
};

}  // namespace Engine
