/*
 * Reads files whole under a size bound, and creates, removes and looks for names without following
 * a link at the end of the path. A read checks what the name stands for, opens it, checks the open
 * descriptor again and then reads up to the bound. A missing file is an ordinary answer, an
 * unsuitable one an UnusableFileError, and other failures carry the system's error code.
 */
#include "engine/assets/regular_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

// Takes its code from errno, so it must come straight after the call that failed.
[[noreturn]] void FailOn(const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), file.string());
}

std::string_view KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "no regular file";
}

void RequireRegular(const std::filesystem::path& file, const struct stat& status, std::size_t mostBytes) {
  if (!S_ISREG(status.st_mode)) {
    throw UnusableFileError(
        fmt::format("{} is {}, not a file the game can read", file.string(), KindOf(status.st_mode)));
  }
  if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    throw UnusableFileError(fmt::format("{} holds {} bytes, more than the {} such a file can hold", file.string(),
                                        status.st_size, mostBytes));
  }
}

// Owns the descriptor and closes it on every way out, exceptions included. It cannot be copied,
// since two owners would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes) {
  // The name is looked at before it is opened, so that no device is ever opened and no pipe waited on; the open then
  // does not wait on what was put there meanwhile, and what it opened is looked at again.
  struct stat status{};
  if (::stat(file.c_str(), &status) != 0) {
    // stat follows links, so a link whose target is gone also counts as a missing file.
    if (errno == ENOENT) return std::nullopt;
    if (errno == ELOOP) throw UnusableFileError(fmt::format("{} is a link that leads round in a loop", file.string()));
    FailOn(file);
  }
  RequireRegular(file, status, mostBytes);
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (in.Get() < 0) {
    // The file may have been removed since the first look, which is the same answer as never
    // having been there.
    if (errno == ENOENT) return std::nullopt;
    FailOn(file);
  }
  if (::fstat(in.Get(), &status) != 0) FailOn(file);
  RequireRegular(file, status, mostBytes);

  // The file may grow while it is read; one byte more than the bound is enough to tell.
  std::string bytes;
  std::array<char, 64 * 1024> buffer;
  while (bytes.size() <= mostBytes) {
    // With a bound of 10, an 11-byte file yields up to 11 bytes, which ends the loop and throws. A
    // 10-byte file leaves room to ask for 1 more, gets 0 and is returned.
    const ssize_t count = ::read(in.Get(), buffer.data(), std::min(buffer.size(), mostBytes + 1 - bytes.size()));
    if (count == 0) return bytes;
    if (count > 0) {
      bytes.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      FailOn(file);
    }
  }
  throw UnusableFileError(
      fmt::format("{} holds more than the {} bytes such a file can hold", file.string(), mostBytes));
}

void RemoveFileOrLink(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) FailOn(file);
}

// The caller owns the descriptor and must close it. O_EXCL makes the open fail if something has
// taken the name again since the removal.
int CreateFileAnew(const std::filesystem::path& file, int mode) {
  RemoveFileOrLink(file);
  const int descriptor =
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  if (descriptor < 0) FailOn(file);
  return descriptor;
}

bool IsAnythingAt(const std::filesystem::path& file) {
  std::error_code ignored;
  // The status is that of the link itself, so a link that leads nowhere still counts as something.
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
  for (int number = 1;; ++number) {
    std::filesystem::path aside = fmt::format("{}.damaged-{}", file.string(), number);
    if (!IsAnythingAt(aside)) return aside;
  }
}

}  // namespace Engine
