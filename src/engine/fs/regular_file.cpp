/*
 * Reads, creates and removes files with checks on what really stands at a name, and keeps numbered
 * copies of files set aside. ReadRegularFile gives nullopt for a missing file, and throws
 * UnusableFileError for one of the wrong kind or size and system_error for other failures.
 * SetAside finds the next free number, renames the file to it and then thins out old copies. The
 * numbers live only in the file names, so the folder is listed anew each time.
 */
#include "engine/fs/regular_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <map>
#include <system_error>
#include <vector>

#include "engine/fs/file_descriptor.h"

namespace Engine {
namespace {

// Call this straight after the failed system call, while errno is still its own.
[[noreturn]] void FailOn(const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), file.string());
}

std::string_view NameOf(FileKind kind) {
  switch (kind) {
    case FileKind::Folder:
      return "a folder";
    case FileKind::Pipe:
      return "a pipe";
    case FileKind::Socket:
      return "a socket";
    case FileKind::Device:
      return "a device";
    case FileKind::Regular:
    case FileKind::Other:
      break;
  }
  return "no regular file";
}

void RequireRegular(const std::filesystem::path& file, const struct stat& status, std::size_t mostBytes) {
  if (!S_ISREG(status.st_mode)) {
    throw UnusableFileError(
        fmt::format("{} is {}, not a file the game can read", file.string(), NameOf(KindOf(status.st_mode))));
  }
  // The negative case is tested first, since the cast would turn it into a huge number. A file of
  // exactly `mostBytes` passes.
  if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    throw UnusableFileError(fmt::format("{} holds {} bytes, more than the {} such a file can hold", file.string(),
                                        status.st_size, mostBytes));
  }
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes) {
  // The name is looked at before it is opened, so that no device is ever opened and no pipe waited on; the open then
  // does not wait on what was put there meanwhile, and what it opened is looked at again.
  struct stat status{};
  if (::stat(file.c_str(), &status) != 0) {
    // stat follows links, so a link to nothing counts as a missing file too.
    if (errno == ENOENT) return std::nullopt;
    if (errno == ELOOP) throw UnusableFileError(fmt::format("{} is a link that leads round in a loop", file.string()));
    FailOn(file);
  }
  RequireRegular(file, status, mostBytes);
  std::optional<FileDescriptor> in;
  try {
    // O_NONBLOCK lets the open of a pipe return at once, and O_NOCTTY keeps a terminal from
    // becoming the controlling one. Only the open is in the try block: a file removed since the
    // first look is missing, not an error.
    in.emplace(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
    throw;
  }
  // Asks the descriptor and not the name, so the answer is about the very file that will be read.
  in->Run(::fstat, &status);
  RequireRegular(file, status, mostBytes);

  // The file may grow while it is read.
  std::string bytes = in->ReadAll(mostBytes);
  // ReadAll stops at one byte over the bound, which is how growth past it shows.
  if (bytes.size() <= mostBytes) return bytes;
  throw UnusableFileError(
      fmt::format("{} holds more than the {} bytes such a file can hold", file.string(), mostBytes));
}

// Removes a link itself and not its target. A name that is already gone counts as done, but a
// folder is an error.
void RemoveFileOrLink(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) FailOn(file);
}

// The caller owns the descriptor and must close it. O_EXCL makes the open fail if something took
// the name after the removal, so the file is always a new one, and `mode`, less the umask, applies
// to it.
int CreateFileAnew(const std::filesystem::path& file, int mode) {
  RemoveFileOrLink(file);
  const int descriptor =
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  if (descriptor < 0) FailOn(file);
  return descriptor;
}

// Does not follow links, so a link that leads nowhere still occupies its name.
bool IsAnythingAt(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

namespace {

// The copies of the file set aside so far, by number, oldest first.
std::map<std::uint64_t, std::filesystem::path> CopiesSetAside(const std::filesystem::path& file,
                                                              std::string_view kind) {
  const std::string prefix = fmt::format("{}.{}-", file.filename().string(), kind);
  std::map<std::uint64_t, std::filesystem::path> copies;
  std::error_code error;
  // An empty parent path means the current folder. A folder that cannot be listed gives no copies
  // rather than an error.
  for (std::filesystem::directory_iterator entry(file.parent_path().empty() ? "." : file.parent_path(), error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    std::uint64_t number = 0;
    const auto [last, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // With the kind "old", save.old-12 counts, but save.old-012, save.old-0 and save.old-12x do
    // not. Refusing leading zeros leaves one spelling for each number. The map sorts by value, so
    // 10 comes after 9.
    if (failure == std::errc() && last == digits.data() + digits.size() && !digits.starts_with('0')) {
      copies.emplace(number, file.parent_path() / name);
    }
  }
  return copies;
}

}  // namespace

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Folder;
  if (S_ISFIFO(mode)) return FileKind::Pipe;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
  return FileKind::Other;
}

std::filesystem::path FreeSetAsideName(const std::filesystem::path& file, std::string_view kind) {
  const auto copies = CopiesSetAside(file, kind);
  // Goes on from the highest number and does not fill gaps, so that a higher number means a later
  // copy: after 2 and 5 comes 6. The check below also catches names that the listing missed.
  for (std::uint64_t number = copies.empty() ? 1 : copies.rbegin()->first + 1;; ++number) {
    std::filesystem::path aside = fmt::format("{}.{}-{}", file.string(), kind, number);
    if (!IsAnythingAt(aside)) return aside;
  }
}

// Thins out only copies of the kind kDamaged. Folders with such a name are neither counted nor
// removed.
void ForgetOldCopies(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> files;
  for (const auto& [number, copy] : CopiesSetAside(file, kDamaged)) {
    std::error_code error;
    const auto type = std::filesystem::symlink_status(copy, error).type();
    if (!error && type != std::filesystem::file_type::directory) files.push_back(copy);
  }
  // A copy that cannot be removed stays: it must never stop the save that set another aside.
  for (std::size_t old = 0; old + kKeptAside < files.size(); ++old) {
    std::error_code ignored;
    std::filesystem::remove(files[old], ignored);
  }
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view kind, const Renamer& rename) {
  std::filesystem::path aside = FreeSetAsideName(file, kind);
  // An empty `rename` falls back to the library's. If the renaming throws, no old copy has been
  // removed yet.
  rename ? rename(file, aside) : std::filesystem::rename(file, aside);
  ForgetOldCopies(file);
  return aside;
}

// Makes each level in turn: for a/b/c it tries a, a/b and a/b/c. New folders are open to their
// owner alone, and existing ones keep their rights.
void CreatePrivateFolders(const std::filesystem::path& folder) {
  // Thrown as the library's own folder making throws, which callers may tell apart.
  const auto fail = [](const std::filesystem::path& at, std::error_code code) {
    throw std::filesystem::filesystem_error("cannot create the folder", at, code);
  };
  std::filesystem::path made;
  for (const auto& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), S_IRWXU) == 0) continue;
    const int code = errno;
    std::error_code ignored;
    // mkdir also fails where the folder already exists, so its error counts only if no folder is
    // there. The code was saved above because this check may change errno.
    if (!std::filesystem::is_directory(made, ignored)) fail(made, std::error_code(code, std::generic_category()));
  }
  std::error_code ignored;
  // An empty path has no parts and skips the loop, so it is refused here.
  if (!std::filesystem::is_directory(folder, ignored)) fail(folder, std::make_error_code(std::errc::not_a_directory));
}

}  // namespace Engine
