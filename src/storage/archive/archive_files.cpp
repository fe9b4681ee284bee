#include "storage/archive/archive_files.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/fs/regular_file.h"
#include "storage/record_store.h"

namespace Tavix {

UnreadableCopyError::UnreadableCopyError(std::filesystem::path file, const std::system_error& cause, bool canStandIn)
    : std::runtime_error(cause.what()), file_(std::move(file)), code_(cause.code()), canStandIn_(canStandIn) {}

ArchiveFiles::ArchiveFiles(const std::filesystem::path& folder, std::string password, std::shared_ptr<FileSystem> disk)
    : folder_(folder),
      main_(folder / kMainName),
      backup_(folder / kBackupName),
      temporary_(folder / kTemporaryName),
      cipher_(std::move(password)),
      disk_(std::move(disk)) {}

ArchiveFiles::Loaded ArchiveFiles::Load(bool standIn) {
  auto main = Read(main_);
  if (auto records = Decode(main)) {
    hasMain_ = true;
    SetAsideWhatIsInTheWay({temporary_, backup_}, true);
    // A write makes its temporary file whole before it renames anything, and the main file is only ever a temporary
    // file renamed. So a whole one beside the main file is a later write that stopped short of its renames, say at a
    // folder put in their way: it is the account, and the first write finishes what it began. One that is not whole is
    // a write cut short, and is written over.
    if (auto temporary = Read(temporary_); auto newer = Decode(temporary)) {
      Log::Info("{} is a whole write newer than {}, and is taken", temporary_.string(), main_.string());
      temporaryIsNewest_ = true;
      return {ArchiveStatus::Loaded, std::move(*newer)};
    }
    return {ArchiveStatus::Loaded, std::move(*records)};
  }
  PassOver(main);

  // A whole temporary file is always newer than the backup.
  auto temporary = Read(temporary_);
  if (auto records = Decode(temporary)) {
    RequireNoneUnreadable(true, standIn);
    temporaryIsNewest_ = true;
    SetAsideWhatIsInTheWay({backup_}, true);
    return {main ? ArchiveStatus::Recovered : ArchiveStatus::Loaded, std::move(*records)};
  }
  // Usually a write that never finished. With no readable main file beside it, though, it may as well be the newest
  // whole write, sealed under another password, so it is kept.
  PassOver(temporary);

  auto backup = Read(backup_);
  if (auto records = Decode(backup)) {
    RequireNoneUnreadable(true, standIn);
    return {ArchiveStatus::Recovered, std::move(*records)};
  }
  PassOver(backup);
  RequireNoneUnreadable(false, standIn);
  return {main || backup ? ArchiveStatus::Lost : ArchiveStatus::New, {}};
}

void ArchiveFiles::Write(const ArchiveRecords& records) {
  // Something may have come to stand at a name since the start looked, and a folder there would stop this write and
  // every one after it.
  SetAsideWhatIsInTheWay({main_, backup_, temporary_}, false);
  SettleFiles();
  disk_->Write(temporary_, cipher_.Seal(records.Dump()));
  disk_->Sync(temporary_);
  if (hasMain_ && Engine::IsAnythingAt(main_)) disk_->Rename(main_, backup_);
  hasMain_ = false;
  temporaryIsNewest_ = true;
  SettleFiles();
  disk_->Sync(folder_);
}

ArchiveFiles::Copy ArchiveFiles::Read(const std::filesystem::path& file) {
  try {
    auto bytes = disk_->Read(file);
    return {.file = file, .present = bytes.has_value(), .bytes = std::move(bytes)};
  } catch (const Engine::UnusableFileError& error) {
    return {.file = file, .present = true, .problem = error.what()};
  } catch (const std::system_error& error) {
    return {.file = file,
            .present = true,
            .unreadable = error,
            .problem = fmt::format("it cannot be read: {}", error.what())};
  }
}

// A copy that is there and cannot be used is set aside at the first write, whether it is damaged or, where the player
// let an older one stand in, unreadable.
void ArchiveFiles::PassOver(const Copy& copy) {
  if (!copy) return;
  damaged_.push_back({copy.file, copy.problem, copy.unreadable.has_value()});
  if (copy.unreadable && !unreadable_) unreadable_.emplace(copy.file, *copy.unreadable);
}

void ArchiveFiles::RequireNoneUnreadable(bool canStandIn, bool standIn) const {
  if (unreadable_ && !(canStandIn && standIn))
    throw UnreadableCopyError(unreadable_->first, unreadable_->second, canStandIn);
}

std::optional<ArchiveRecords> ArchiveFiles::Decode(Copy& copy) {
  if (!copy.bytes) return std::nullopt;
  std::optional<std::string> text = cipher_.Open(*copy.bytes);
  copy.bytes.reset();  // The archive may be large; one copy of it at a time is enough.
  if (!text) {
    copy.problem = "it is damaged, or was sealed under another password";
    return std::nullopt;
  }
  try {
    ArchiveRecords records = ArchiveRecords::Parse(*text);
    text.reset();
    RecordStore::Check(records);
    return records;
  } catch (const JsonError& error) {
    // Sealed, yet not an archive the game can use: as unusable as a damaged file.
    copy.problem = fmt::format("it holds no archive this game can read: {}", error.what());
    return std::nullopt;
  }
}

// Names that the copy in use never read. What a write leaves there is a regular file, which the writes to come replace;
// anything else, such as a folder, would stop each of them. A link stands in the way only where `isLinkInTheWay`: a
// write and its renames replace one.
void ArchiveFiles::SetAsideWhatIsInTheWay(std::initializer_list<std::filesystem::path> files, bool isLinkInTheWay) {
  for (const auto& file : files) {
    struct stat status{};
    if (::lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) continue;
    if (S_ISLNK(status.st_mode) && !isLinkInTheWay) continue;
    if (std::ranges::find(damaged_, file, &Damaged::file) != damaged_.end()) continue;
    damaged_.push_back({file, "it is no regular file, and would stop every save"});
  }
}

void ArchiveFiles::SettleFiles() {
  for (; !damaged_.empty(); damaged_.pop_back()) {
    const Damaged& damaged = damaged_.back();
    if (!Engine::IsAnythingAt(damaged.file)) continue;
    const std::filesystem::path aside = disk_->SetAside(damaged.file, damaged.isUnreadable);
    Log::Warning("{} is set aside as {}: {}", damaged.file.string(), aside.filename().string(), damaged.problem);
  }
  if (temporaryIsNewest_ && Engine::IsAnythingAt(temporary_)) {
    // The main file is still there only when the temporary one was taken beside it, and it is then the write before.
    if (hasMain_ && Engine::IsAnythingAt(main_)) disk_->Rename(main_, backup_);
    disk_->Rename(temporary_, main_);
    hasMain_ = true;
  }
  temporaryIsNewest_ = false;
}

}  // namespace Tavix
