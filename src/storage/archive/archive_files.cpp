#include "storage/archive/archive_files.h"

namespace Tavix {

ArchiveFiles::ArchiveFiles(const std::filesystem::path& folder, std::string password, std::shared_ptr<FileSystem> disk)
    : folder_(folder),
      main_(folder / kMainName),
      backup_(folder / kBackupName),
      temporary_(folder / kTemporaryName),
      cipher_(std::move(password)),
      disk_(std::move(disk)) {}

ArchiveFiles::Loaded ArchiveFiles::Load() {
  const auto main = disk_->Read(main_);
  if (auto records = Decode(main)) {
    hasMain_ = true;
    return {ArchiveStatus::Loaded, std::move(*records)};
  }
  if (main) damaged_.push_back(main_);

  // A whole temporary file is always newer than the backup.
  const auto temporary = disk_->Read(temporary_);
  if (auto records = Decode(temporary)) {
    temporaryIsNewest_ = true;
    return {main ? ArchiveStatus::Recovered : ArchiveStatus::Loaded, std::move(*records)};
  }
  // Usually a write that never finished. With no readable main file beside it, though, it may as well be the newest
  // whole write, sealed under another password, so it is kept.
  if (temporary) damaged_.push_back(temporary_);

  const auto backup = disk_->Read(backup_);
  if (auto records = Decode(backup)) return {ArchiveStatus::Recovered, std::move(*records)};
  if (backup) damaged_.push_back(backup_);
  return {main || backup ? ArchiveStatus::Lost : ArchiveStatus::New, JsonValue(JsonValue::Object())};
}

void ArchiveFiles::Write(const JsonValue& records) {
  SettleFiles();
  disk_->Write(temporary_, cipher_.Seal(records.Dump()));
  disk_->Sync(temporary_);
  if (hasMain_ && std::filesystem::exists(main_)) disk_->Rename(main_, backup_);
  hasMain_ = false;
  temporaryIsNewest_ = true;
  SettleFiles();
  disk_->Sync(folder_);
}

std::optional<JsonValue> ArchiveFiles::Decode(const std::optional<std::string>& bytes) {
  const auto text = bytes ? cipher_.Open(*bytes) : std::nullopt;
  if (!text) return std::nullopt;
  try {
    if (JsonValue records = JsonValue::Parse(*text); records.IsObject()) return records;
  } catch (const JsonError&) {
    return std::nullopt;  // Sealed, yet not an archive: as unusable as a damaged file.
  }
  return std::nullopt;
}

void ArchiveFiles::SettleFiles() {
  for (; !damaged_.empty(); damaged_.pop_back()) {
    if (std::filesystem::exists(damaged_.back())) disk_->SetAside(damaged_.back());
  }
  if (temporaryIsNewest_ && std::filesystem::exists(temporary_)) {
    disk_->Rename(temporary_, main_);
    hasMain_ = true;
  }
  temporaryIsNewest_ = false;
}

}  // namespace Tavix
