#include "engine/assets/replace_file.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace Engine {

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  const std::string draft = file.string() + ".new";
  const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(draft.c_str(), "wbe"), std::fclose);
  if (!out || std::fwrite(content.data(), 1, content.size(), out.get()) != content.size() ||
      std::fflush(out.get()) != 0 || fsync(fileno(out.get())) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot write " + draft);
  }
  std::filesystem::rename(draft, file);
}

}  // namespace Engine
