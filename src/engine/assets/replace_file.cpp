#include "engine/assets/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/assets/regular_file.h"

namespace Engine {

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  const std::string draft = file.string() + ".new";
  // The draft is made anew, never opened through a link that was left at its name, and the rename then puts it in
  // place of whatever the file's name held, a link included, without following it.
  const int out = [&] {
    try {
      return CreateFileAnew(draft, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    } catch (const std::system_error& error) {
      throw std::system_error(error.code(), "Cannot write " + draft);
    }
  }();
  int code = 0;
  for (std::string_view left = content; code == 0 && !left.empty();) {
    const ssize_t count = ::write(out, left.data(), left.size());
    if (count > 0) {
      left.remove_prefix(static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      code = count == 0 ? EIO : errno;
    }
  }
  if (code == 0 && ::fsync(out) != 0) code = errno;
  ::close(out);
  if (code != 0) throw std::system_error(code, std::generic_category(), "Cannot write " + draft);
  std::filesystem::rename(draft, file);
}

}  // namespace Engine
