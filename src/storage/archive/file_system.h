// The few file operations that the save archive is made of. They are virtual so that a test can fail each in turn.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tavix {

// Every operation throws std::system_error when it fails.
class FileSystem {
 public:
  // Far more than any account's archive holds.
  static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

  virtual ~FileSystem() = default;

  // Nothing when the file does not exist. Something there that is no regular file of at most kMostBytes throws
  // Engine::UnusableFileError: it is as unusable as a damaged file.
  virtual std::optional<std::string> Read(const std::filesystem::path& file);
  // Creates the file anew, so that a link left at its name is replaced, never written through.
  virtual void Write(const std::filesystem::path& file, std::string_view bytes);
  // Returns once the file's bytes, or the folder's names, are on the disk.
  virtual void Sync(const std::filesystem::path& path);
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

  // Renames an unusable file to a name nothing else has, where it waits for someone who can mend it, and answers that
  // name. Only the newest few such copies of a name are kept, but every one that could not even be read.
  std::filesystem::path SetAside(const std::filesystem::path& file, bool isUnreadable = false);
};

}  // namespace Tavix
