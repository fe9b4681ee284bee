/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with all its
 * content.
 */
#include "engine/harness/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "morvath-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Engine
