// The save archive. Every write holds all records as they are at the end of one frame, so whatever changed together
// is saved together. Until it is opened it works in memory alone.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/task.h"
#include "storage/archive/archive_status.h"
#include "storage/record_store.h"

namespace Tavix {

class FileSystem;

namespace StorageManager {

// Inside the data folder.
inline constexpr std::string_view kFolderName = "UserData";

// Locks the folder and loads the newest good copy. Throws when another game holds the folder, when the folder cannot be
// used, or when a copy cannot be read; with `standIn`, which the player chose, a good older copy is loaded in its
// place.
ArchiveStatus Open(const std::filesystem::path& folder, const std::string& password,
                   std::shared_ptr<FileSystem> disk = nullptr, bool standIn = false);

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

// Waits for the write in progress, if any, for `most` at longest: false when it still goes on then.
bool WaitForTheDisk(std::chrono::milliseconds most);

// Writes the records as they are now, and ends once that write is on the disk. What a player is shown of an outcome
// that gives or takes waits for it, so that no kill can undo what was shown. While the disk takes longer than a moment,
// the screen says 正在保存…; a disk that refuses is tried again until it takes the write.
Task<> Keep();

// Writes wait while `isUnsettled` answers true, as they do until a start has succeeded; an empty one holds none.
void HoldWritesWhile(Delegate<bool()> isUnsettled);

// Raised, with the reason, when the disk begins to refuse. The write is tried again until it succeeds.
Event<const std::string&>& OnWriteFailed();

}  // namespace StorageManager
}  // namespace Tavix
