// The archive on disk: a main file, its backup, and the temporary file that a write goes through.
// Wherever a write stops, the next load finds the state before it or the state after it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "storage/archive/archive_cipher.h"
#include "storage/archive/archive_records.h"
#include "storage/archive/archive_status.h"
#include "storage/archive/file_system.h"

namespace Tavix {

// A copy is there that the player may not read: its rights, or the disk, refuse. It may be perfectly good, so it is
// never taken for damage by itself.
class UnreadableCopyError : public std::runtime_error {
 public:
  UnreadableCopyError(std::filesystem::path file, const std::system_error& cause, bool canStandIn);
  const std::filesystem::path& File() const { return file_; }
  std::error_code Code() const { return code_; }
  // An older copy is good, and may stand in for it if the player so chooses.
  bool CanStandIn() const { return canStandIn_; }

 private:
  std::filesystem::path file_;
  std::error_code code_;
  bool canStandIn_;
};

class ArchiveFiles {
 public:
  static constexpr std::string_view kMainName = "archive.sav";
  static constexpr std::string_view kBackupName = "archive.bak";
  static constexpr std::string_view kTemporaryName = "archive.tmp";

  struct Loaded {
    ArchiveStatus status;
    ArchiveRecords records;
  };

  ArchiveFiles(const std::filesystem::path& folder, std::string password,
               std::shared_ptr<FileSystem> disk = std::make_shared<FileSystem>());

  // Changes nothing on disk, so a player who mistyped the password and quits has lost nothing. A copy that is no
  // regular file, or holds a record that does not decode, is damaged. A file that exists but cannot be read throws
  // UnreadableCopyError: it may be perfectly good. Only with `standIn`, which the player chose, does a good older copy
  // take its place, and the first write then sets the unreadable one aside as it is.
  Loaded Load(bool standIn = false);
  // Call Load first. Throws when the disk refuses; the write may then be tried again.
  void Write(const ArchiveRecords& records);

 private:
  // What is at one of the three names. Something there that is no regular file is a copy that cannot be used.
  struct Copy {
    std::filesystem::path file;
    bool present = false;
    std::optional<std::string> bytes;
    std::optional<std::system_error> unreadable;
    std::string problem;  // why it cannot be used
    explicit operator bool() const { return present; }
  };
  struct Damaged {
    std::filesystem::path file;
    std::string problem;
    bool isUnreadable = false;
  };

  Copy Read(const std::filesystem::path& file);
  // Nothing when the copy cannot be used; `copy.problem` then says why.
  std::optional<ArchiveRecords> Decode(Copy& copy);
  void PassOver(const Copy& copy);
  void RequireNoneUnreadable(bool canStandIn, bool standIn) const;
  void SetAsideWhatIsInTheWay(std::initializer_list<std::filesystem::path> files, bool isLinkInTheWay);
  void SettleFiles();

  std::filesystem::path folder_;
  std::filesystem::path main_;
  std::filesystem::path backup_;
  std::filesystem::path temporary_;
  ArchiveCipher cipher_;
  std::shared_ptr<FileSystem> disk_;

  std::vector<Damaged> damaged_;  // Set aside before anything can overwrite them.
  // The first copy passed over that could not be read, and why.
  std::optional<std::pair<std::filesystem::path, std::system_error>> unreadable_;
  bool hasMain_ = false;
  bool temporaryIsNewest_ = false;  // A write stopped between its two renames.
};

}  // namespace Tavix
