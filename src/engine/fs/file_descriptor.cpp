/*
 * Opens, reads and writes through a descriptor, and turns failures into exceptions that name the
 * path.
 */
#include "engine/fs/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace Engine {

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  // Throwing here skips the destructor, so a failed open is not followed by a close.
  if (descriptor_ < 0) Fail();
}

FileDescriptor::~FileDescriptor() {
  ::close(descriptor_);
}

std::string FileDescriptor::ReadAll(std::size_t most) const {
  std::string bytes;
  std::array<char, 64 * 1024> buffer;
  while (bytes.size() <= most) {
    // Asks for one byte past `most` in all: with a bound of 10, a result of 11 bytes tells the
    // caller that there is more.
    const auto count = Run(::read, buffer.data(), std::min(buffer.size(), most + 1 - bytes.size()));
    if (count == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void FileDescriptor::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const auto count = Run(::write, bytes.data(), bytes.size());
    // A write that takes nothing would be asked again for ever.
    if (count == 0) {
      errno = EIO;
      Fail();
    }
    // One write may take only part of the bytes, and the loop offers the rest.
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void FileDescriptor::Fail() const {
  // errno is saved first, because building the message could change it.
  const int code = errno;
  throw std::system_error(code, std::generic_category(), path_.string());
}

}  // namespace Engine
