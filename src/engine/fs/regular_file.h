// Reads and writes that nothing else at a file's name can turn aside. The game takes whole only a regular file of a
// size it can expect, so a pipe, a device, a folder or a huge file never holds up or starves it; and it writes only a
// file it has just created, so a link never carries its bytes out of its folder.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Something is at the name, but no regular file the game can take: a folder, a pipe, a device, or more bytes than such
// a file ever holds. A link is taken for what it points to.
class UnusableFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Nothing when the name is free, or a link there points nowhere. Throws UnusableFileError as above, and
// std::system_error when the file is there and cannot be read. Never waits on a pipe or a device: it opens none.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes);

// Removes a file or a link at the name, never what a link points to. A free name is no failure; a folder throws.
void RemoveFileOrLink(const std::filesystem::path& file);

// Opens a file for writing that did not exist a moment ago: whatever had the name is removed first, and if anything
// takes the name meanwhile the open fails rather than write into it. Returns the descriptor, which the caller closes.
int CreateFileAnew(const std::filesystem::path& file, int mode);

// Whether anything at all is at the name, a dangling link included.
bool IsAnythingAt(const std::filesystem::path& file);

// What stands at a name, as a file's mode tells.
enum class FileKind { Regular, Folder, Pipe, Socket, Device, Other };
FileKind KindOf(mode_t mode);

// What a copy set aside is, as its name tells: one that could not be used, or one that could not even be read, which
// may be whole and is kept for good.
inline constexpr std::string_view kDamaged = "damaged";
inline constexpr std::string_view kUnreadable = "unreadable";

// The name beside the file, `NAME.damaged-N` or `NAME.unreadable-N`, that follows the newest copy of that kind set
// aside so far, at which there is nothing at all, not even a dangling link.
std::filesystem::path FreeSetAsideName(const std::filesystem::path& file, std::string_view kind = kDamaged);

// How many copies of one name are kept once set aside; older ones are removed, so that damage at each start does not
// fill the disk.
inline constexpr std::size_t kKeptAside = 3;

// Removes the damaged copies of the file set aside before the newest kKeptAside. Files, links, pipes and the like are
// removed by their names, never what they lead to, and never a folder: those the game only ever set aside, never made.
// An unreadable copy is never removed. Never throws: a copy that cannot be removed stays.
void ForgetOldCopies(const std::filesystem::path& file);

using Renamer = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

// Renames the file to the next free `NAME.KIND-N` and lets go of the oldest damaged copies; answers the name. A caller
// whose renames may be made to fail, as the save archive's are in tests, renames by its own.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view kind = kDamaged,
                               const Renamer& rename = {});

// Creates the folder and those above it that are missing, each its owner's alone whatever the umask.
void CreatePrivateFolders(const std::filesystem::path& folder);

}  // namespace Engine
