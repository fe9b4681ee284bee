#include "storage/archive/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <stdexcept>

namespace Tavix {
namespace {

std::filesystem::path Created(std::filesystem::path folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

// The folder itself is locked, not a file in it, so that a read-only disk can still be played from.
FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(Created(folder), O_RDONLY | O_DIRECTORY) {
  try {
    folder_.Run(::flock, LOCK_EX | LOCK_NB);
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::operation_would_block) throw;
    throw std::runtime_error(fmt::format("游戏已在运行 (another Morvath is already using {})", folder.string()));
  }
}

}  // namespace Tavix
