// The save archive. Every write holds all records as they are at the end of one frame, so whatever changed together
// is saved together. Until it is opened it works in memory alone.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "storage/archive/archive_status.h"
#include "storage/record_store.h"

namespace Tavix {

class FileSystem;

namespace StorageManager {

// Inside the data folder.
inline constexpr std::string_view kFolderName = "UserData";

// Locks the folder and loads the newest good copy. Throws when another game holds the folder or a file cannot be read.
ArchiveStatus Open(const std::filesystem::path& folder, const std::string& password,
                   std::shared_ptr<FileSystem> disk = nullptr);

// Null when the archive has no such record. The pointer is good for the rest of the run, unless a SavedModel later
// takes the record in.
template <StorageModel T>
T* GetStorageModel() {
  return Global<RecordStore>().Get<T>();
}

// Puts a record into the archive, without writing.
template <StorageModel T>
T& SetStorageModel(T record) {
  return Global<RecordStore>().Set(std::move(record));
}

template <StorageModel T>
T& GetOrCreateStorageModel() {
  T* record = GetStorageModel<T>();
  return record ? *record : SetStorageModel(T());
}

// Raised at the end of every frame and before a flush, ahead of the write: a record built from live state catches up
// here, and may ask for the write.
Event<>& BeforeWrite();

// Asks for a write at the end of the frame. There is no cloud copy, so `uploadNow` changes nothing.
void SaveData(bool uploadNow = false);

// Writes now and waits for the disk, for a few seconds at most. Quitting, pausing and losing focus do this by
// themselves.
void Flush();

// Writes wait while `isUnsettled` answers true: a cost is paid and its reward is still on its way.
void HoldWritesWhile(Delegate<bool()> isUnsettled);

// Raised, with the reason, when the disk begins to refuse. The write is tried again until it succeeds.
Event<const std::string&>& OnWriteFailed();

}  // namespace StorageManager
}  // namespace Tavix
