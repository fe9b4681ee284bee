/*
 * Opens the save folder, making it if needed, and takes an exclusive lock on its descriptor, which
 * folder_ keeps open. Trouble with making or opening the folder and a lock held elsewhere end in
 * different exceptions, so a caller can tell them apart.
 */
#include "storage/archive/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "engine/fs/regular_file.h"

namespace Tavix {
namespace {

Engine::FileDescriptor OpenFolder(const std::filesystem::path& folder) {
  try {
    Engine::CreatePrivateFolders(folder);
    // O_DIRECTORY makes the open fail when something other than a folder stands at the name.
    return Engine::FileDescriptor(folder, O_RDONLY | O_DIRECTORY);
  } catch (const std::system_error& error) {
    throw UnusableFolderError(folder, error);
  }
}

}  // namespace

FolderInUseError::FolderInUseError(const std::filesystem::path& folder)
    : std::runtime_error(fmt::format("游戏已在运行 (another Morvath is already using {})", folder.string())),
      folder_(folder) {}

UnusableFolderError::UnusableFolderError(const std::filesystem::path& folder, const std::system_error& cause)
    : std::runtime_error(fmt::format("the save folder {} cannot be used: {}", folder.string(), cause.what())),
      folder_(folder),
      code_(cause.code()) {}

// The folder itself is locked, not a file in it, so that a read-only disk can still be played from.
FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(OpenFolder(folder)) {
  try {
    // LOCK_NB fails at once instead of waiting for the other holder to finish.
    folder_.Run(::flock, LOCK_EX | LOCK_NB);
  } catch (const std::system_error& error) {
    // Only this code means that the lock is held; other errors pass on unchanged.
    if (error.code() != std::errc::operation_would_block) throw;
    throw FolderInUseError(folder);
  }
}

}  // namespace Tavix
