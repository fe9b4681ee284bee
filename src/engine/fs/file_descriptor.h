// An open file, folder or pipe, closed with its owner. Whatever fails throws std::system_error.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class FileDescriptor {
 public:
  // `flags` are those of open(2). A new file is its owner's alone.
  FileDescriptor(const std::filesystem::path& path, int flags);
  // Takes over a descriptor opened elsewhere; `path` names it in errors.
  explicit FileDescriptor(int descriptor, std::filesystem::path path = {})
      : path_(std::move(path)), descriptor_(descriptor) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return descriptor_; }

  // Makes a system call on the descriptor, again when a signal interrupts it.
  template <class Call, class... Args>
  auto Run(Call call, Args... args) const {
    while (true) {
      const auto result = call(descriptor_, args...);
      if (result >= 0) return result;
      if (errno != EINTR) Fail();
    }
  }

  // Reads to the end, or stops once it has read more than `most` bytes: one byte past a bound is enough to tell.
  std::string ReadAll(std::size_t most = std::string().max_size() - 1) const;
  void WriteAll(std::string_view bytes) const;

 private:
  [[noreturn]] void Fail() const;

  std::filesystem::path path_;
  int descriptor_;
};

}  // namespace Engine
