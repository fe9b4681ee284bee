#include "storage/archive/archive_files.h"

#include <sys/stat.h>

#include "engine/assets/regular_file.h"
#include "storage/record_store.h"

namespace Tavix {

ArchiveFiles::ArchiveFiles(const std::filesystem::path& folder, std::string password, std::shared_ptr<FileSystem> disk)
    : folder_(folder),
      main_(folder / kMainName),
      backup_(folder / kBackupName),
      temporary_(folder / kTemporaryName),
      cipher_(std::move(password)),
      disk_(std::move(disk)) {}

ArchiveFiles::Loaded ArchiveFiles::Load() {
  const auto main = Read(main_);
  if (auto records = Decode(main)) {
    hasMain_ = true;
    SetAsideWhatIsInTheWay({temporary_, backup_});
    return {ArchiveStatus::Loaded, std::move(*records)};
  }
  if (main) damaged_.push_back(main_);

  // A whole temporary file is always newer than the backup.
  const auto temporary = Read(temporary_);
  if (auto records = Decode(temporary)) {
    temporaryIsNewest_ = true;
    SetAsideWhatIsInTheWay({backup_});
    return {main ? ArchiveStatus::Recovered : ArchiveStatus::Loaded, std::move(*records)};
  }
  // Usually a write that never finished. With no readable main file beside it, though, it may as well be the newest
  // whole write, sealed under another password, so it is kept.
  if (temporary) damaged_.push_back(temporary_);

  const auto backup = Read(backup_);
  if (auto records = Decode(backup)) return {ArchiveStatus::Recovered, std::move(*records)};
  if (backup) damaged_.push_back(backup_);
  return {main || backup ? ArchiveStatus::Lost : ArchiveStatus::New, JsonValue(JsonValue::Object())};
}

void ArchiveFiles::Write(const JsonValue& records) {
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
    return {.present = bytes.has_value(), .bytes = std::move(bytes)};
  } catch (const Engine::UnusableFileError&) {
    return {.present = true};
  }
}

std::optional<JsonValue> ArchiveFiles::Decode(const Copy& copy) {
  const auto text = copy.bytes ? cipher_.Open(*copy.bytes) : std::nullopt;
  if (!text) return std::nullopt;
  try {
    JsonValue records = JsonValue::Parse(*text);
    if (!records.IsObject()) return std::nullopt;
    RecordStore::Check(records);
    return records;
  } catch (const std::exception&) {
    return std::nullopt;  // Sealed, yet not an archive the game can use: as unusable as a damaged file.
  }
}

// Names that the copy in use never read. What a write leaves there is a regular file, which the writes to come replace;
// anything else, such as a folder, would stop each of them.
void ArchiveFiles::SetAsideWhatIsInTheWay(std::initializer_list<std::filesystem::path> files) {
  for (const auto& file : files) {
    struct stat status{};
    if (::lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) damaged_.push_back(file);
  }
}

void ArchiveFiles::SettleFiles() {
  for (; !damaged_.empty(); damaged_.pop_back()) {
    if (Engine::IsAnythingAt(damaged_.back())) disk_->SetAside(damaged_.back());
  }
  if (temporaryIsNewest_ && Engine::IsAnythingAt(temporary_)) {
    disk_->Rename(temporary_, main_);
    hasMain_ = true;
  }
  temporaryIsNewest_ = false;
}

}  // namespace Tavix
