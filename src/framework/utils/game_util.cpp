#include "framework/utils/game_util.h"

#include <stdexcept>
#include <vector>

#include "framework/utils/process_util.h"

namespace Tavix::GameUtil {
namespace {

namespace fs = std::filesystem;

void Open(const std::string& address) {
  // A leading dash would be read as an option.
  ProcessUtil::Launch("xdg-open", {address.starts_with('-') ? "./" + address : address});
}

}  // namespace

void OpenURL(const std::string& url) {
  Open(url);
}

void OpenFolder(const fs::path& path) {
  Open(path.string());
}

void CopyDirectory(const fs::path& sourceDir, const fs::path& destDir, bool recursive, bool overwrite,
                   bool ignoreSidecar) {
  if (!fs::is_directory(sourceDir)) {
    throw std::runtime_error("Source directory not found: " + fs::absolute(sourceDir).string());
  }
  // The whole tree is listed before anything is made, so a destination inside the source is not copied into itself.
  std::vector<fs::directory_entry> entries;
  for (auto walk = fs::recursive_directory_iterator(sourceDir, fs::directory_options::follow_directory_symlink);
       walk != fs::end(walk); ++walk) {
    if (!recursive) walk.disable_recursion_pending();
    entries.push_back(*walk);
  }

  fs::create_directories(destDir);
  for (const auto& entry : entries) {
    const fs::path target = destDir / entry.path().lexically_relative(sourceDir);
    if (entry.is_directory()) {
      if (recursive) fs::create_directories(target);
    } else if (!ignoreSidecar || !entry.path().string().ends_with(".sidecar")) {
      fs::copy_file(entry, target, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    }
  }
}

}  // namespace Tavix::GameUtil
