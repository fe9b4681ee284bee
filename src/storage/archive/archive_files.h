// The archive on disk: a main file, its backup, and the temporary file that a write goes through.
// Wherever a write stops, the next load finds the state before it or the state after it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "storage/archive/archive_cipher.h"
#include "storage/archive/archive_status.h"
#include "storage/archive/file_system.h"
#include "storage/json/json_value.h"

namespace Tavix {

class ArchiveFiles {
 public:
  static constexpr std::string_view kMainName = "archive.sav";
  static constexpr std::string_view kBackupName = "archive.bak";
  static constexpr std::string_view kTemporaryName = "archive.tmp";

  struct Loaded {
    ArchiveStatus status;
    JsonValue records;
  };

  ArchiveFiles(const std::filesystem::path& folder, std::string password,
               std::shared_ptr<FileSystem> disk = std::make_shared<FileSystem>());

  // Changes nothing on disk, so a player who mistyped the password and quits has lost nothing. A file that exists but
  // cannot be read throws: it may be perfectly good. A copy that is no regular file, or holds a record that does not
  // decode, is damaged.
  Loaded Load();
  // Call Load first. Throws when the disk refuses; the write may then be tried again.
  void Write(const JsonValue& records);

 private:
  // What is at one of the three names. Something there that is no regular file is a copy that cannot be used.
  struct Copy {
    bool present = false;
    std::optional<std::string> bytes;
    explicit operator bool() const { return present; }
  };

  Copy Read(const std::filesystem::path& file);
  std::optional<JsonValue> Decode(const Copy& copy);
  void SetAsideWhatIsInTheWay(std::initializer_list<std::filesystem::path> files);
  void SettleFiles();

  std::filesystem::path folder_;
  std::filesystem::path main_;
  std::filesystem::path backup_;
  std::filesystem::path temporary_;
  ArchiveCipher cipher_;
  std::shared_ptr<FileSystem> disk_;

  std::vector<std::filesystem::path> damaged_;  // Set aside before anything can overwrite them.
  bool hasMain_ = false;
  bool temporaryIsNewest_ = false;  // A write stopped between its two renames.
};

}  // namespace Tavix
