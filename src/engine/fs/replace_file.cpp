#include "engine/fs/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "engine/fs/file_descriptor.h"
#include "engine/fs/regular_file.h"

namespace Engine {
namespace {

// The draft's name is the writer's own. Whatever else is there is removed by CreateFileAnew, but a folder cannot be,
// and would stop every write to come: it is set aside as a damaged copy is.
void SetAsideAFolderAt(const std::filesystem::path& draft) {
  struct stat status{};
  if (::lstat(draft.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
  SetAside(draft);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& file, std::string_view content, Access access) {
  const bool isPrivate = access == Access::Private;
  if (isPrivate) {
    CreatePrivateFolders(file.parent_path());
  } else {
    std::filesystem::create_directories(file.parent_path());
  }
  const std::string draft = file.string() + ".new";
  SetAsideAFolderAt(draft);
  // The draft is made anew, never opened through a link that was left at its name, and the rename then puts it in
  // place of whatever the file's name held, a link included, without following it.
  const int mode = isPrivate ? S_IRUSR | S_IWUSR : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  try {
    const FileDescriptor out(CreateFileAnew(draft, mode), draft);
    out.WriteAll(content);
    out.Run(::fsync);
  } catch (const std::system_error& error) {
    throw std::system_error(error.code(), "Cannot write " + draft);
  }
  std::filesystem::rename(draft, file);
}

}  // namespace Engine
