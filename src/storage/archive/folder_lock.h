// Keeps a second game out of a save folder. The system drops the lock when the process ends, however it ends.
#pragma once

#include <filesystem>

#include "framework/utils/file_descriptor.h"

namespace Tavix {

class FolderLock {
 public:
  // Makes the folder if need be. Throws when another game holds it.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor folder_;
};

}  // namespace Tavix
