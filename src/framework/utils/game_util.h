// Asks the desktop to open things, and copies folders.
#pragma once

#include <filesystem>
#include <string>

#include "framework/namespace.h"

namespace Tavix::GameUtil {

// Both throw std::system_error when the desktop has no opener.
void OpenURL(const std::string& url);
void OpenFolder(const std::filesystem::path& path);

// Stops at the first error and throws it; what was copied stays. `ignoreSidecar` leaves out the ".sidecar" files.
void CopyDirectory(const std::filesystem::path& sourceDir, const std::filesystem::path& destDir, bool recursive,
                   bool overwrite = true, bool ignoreSidecar = false);

}  // namespace Tavix::GameUtil
