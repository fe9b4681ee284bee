#include "storage/archive/file_system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "framework/utils/file_descriptor.h"

namespace Tavix {

std::optional<std::string> FileSystem::Read(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  return FileDescriptor(file, O_RDONLY).ReadAll();
}

void FileSystem::Write(const std::filesystem::path& file, std::string_view bytes) {
  FileDescriptor(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void FileSystem::Sync(const std::filesystem::path& path) {
  FileDescriptor(path, O_RDONLY).Run(::fsync);
}

void FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::rename(from, to);
}

void FileSystem::SetAside(const std::filesystem::path& file) {
  for (int number = 1;; ++number) {
    const std::filesystem::path aside = fmt::format("{}.damaged-{}", file.string(), number);
    if (!std::filesystem::exists(aside)) return Rename(file, aside);
  }
}

}  // namespace Tavix
