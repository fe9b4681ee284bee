/*
 * Owns one open file from constructor to destructor, and loops over reads and writes because the
 * system may handle only part of the bytes at a time.
 */
#include "framework/utils/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Tavix {

// The mode matters only when the flags create the file: its owner alone may then read and write
// it. O_CLOEXEC keeps the descriptor out of programs that are launched later.
FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (descriptor_ < 0) Fail();
}

FileDescriptor::~FileDescriptor() {
  ::close(descriptor_);
}

std::string FileDescriptor::ReadAll() const {
  std::string bytes;
  std::array<char, 64 * 1024> buffer;
  while (const auto count = Run(::read, buffer.data(), buffer.size())) bytes.append(buffer.data(), count);
  return bytes;
}

void FileDescriptor::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) bytes.remove_prefix(Run(::write, bytes.data(), bytes.size()));
}

void FileDescriptor::Fail() const {
  // Saved first, because building the path string may change errno.
  const int code = errno;
  throw std::system_error(code, std::generic_category(), path_.string());
}

}  // namespace Tavix
