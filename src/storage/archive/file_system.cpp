/*
 * Carries out the archive's file operations through the engine's file helpers and the standard
 * library.
 */
#include "storage/archive/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/fs/file_descriptor.h"
#include "engine/fs/regular_file.h"

namespace Tavix {

std::optional<std::string> FileSystem::Read(const std::filesystem::path& file) {
  return Engine::ReadRegularFile(file, kMostBytes);
}

void FileSystem::Write(const std::filesystem::path& file, std::string_view bytes) {
  // Only the owner gets read and write rights. Nothing is synced here, so a caller that needs the
  // bytes on disk calls Sync next.
  Engine::FileDescriptor(Engine::CreateFileAnew(file, S_IRUSR | S_IWUSR), file).WriteAll(bytes);
}

void FileSystem::Sync(const std::filesystem::path& path) {
  // Whatever is there by now, it is not waited on.
  Engine::FileDescriptor(path, O_RDONLY | O_NONBLOCK).Run(::fsync);
}

void FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::rename(from, to);
}

std::filesystem::path FileSystem::SetAside(const std::filesystem::path& file, bool isUnreadable) {
  // Renaming goes through the virtual Rename, so an override of that governs setting aside as
  // well.
  return Engine::SetAside(
      file, isUnreadable ? Engine::kUnreadable : Engine::kDamaged,
      [this](const std::filesystem::path& from, const std::filesystem::path& to) { Rename(from, to); });
}

}  // namespace Tavix
