// Keeps a second game out of a save folder. The system drops the lock when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/fs/file_descriptor.h"
#include "framework/namespace.h"

namespace Tavix {

// Another game holds the folder.
class FolderInUseError : public std::runtime_error {
 public:
  explicit FolderInUseError(const std::filesystem::path& folder);
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// The folder cannot be made or opened: something else stands at its name or above it, or the player may not use it.
class UnusableFolderError : public std::runtime_error {
 public:
  UnusableFolderError(const std::filesystem::path& folder, const std::system_error& cause);
  const std::filesystem::path& Folder() const { return folder_; }
  std::error_code Code() const { return code_; }

 private:
  std::filesystem::path folder_;
  std::error_code code_;
};

class FolderLock {
 public:
  // Makes the folder if need be. Throws FolderInUseError when another game holds it, and UnusableFolderError when it
  // cannot be made or opened.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  Engine::FileDescriptor folder_;
};

}  // namespace Tavix
