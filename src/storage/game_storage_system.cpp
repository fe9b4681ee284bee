#include "storage/game_storage_system.h"

#include "storage/storage_manager.h"

namespace Tavix::GameStorageSystem {
namespace {

struct Participants : std::vector<IStorageOperation*> {};

GlobalStorageSaveData& Snapshot() {
  return StorageManager::GetOrCreateStorageModel<GlobalStorageSaveData>();
}

}  // namespace

void Register(IStorageOperation* participant) {
  Global<Participants>().push_back(participant);
}

bool IsHasData() {
  return Snapshot().IsHasSave;
}

void SaveData() {
  if (!std::ranges::all_of(Global<Participants>(), &IStorageOperation::CanSave)) return;
  // Built aside, so that a participant that throws leaves the last whole snapshot in place.
  GlobalStorageSaveData next = Snapshot();
  for (IStorageOperation* participant : Global<Participants>()) participant->MakeData(next);
  next.IsHasSave = true;
  Snapshot() = std::move(next);
  StorageManager::SaveData();
}

void LoadData() {
  if (!IsHasData()) return;
  // A copy, since restoring one participant may set off a save before the others have read their share.
  const GlobalStorageSaveData stored = Snapshot();
  for (IStorageOperation* participant : Global<Participants>()) participant->UseData(stored);
  Snapshot() = stored;
}

void ClearData() {
  for (IStorageOperation* participant : Global<Participants>()) participant->ClearData();
  DeleteData();
}

void DeleteData() {
  Snapshot() = {};
  StorageManager::SaveData();
}

}  // namespace Tavix::GameStorageSystem
