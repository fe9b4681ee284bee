#include "storage/game_storage_system.h"

#include <fmt/format.h>

#include "storage/storage_manager.h"

namespace Tavix {

void GlobalStorageSaveData::RequireField(std::string_view name, bool mayBeMissing) const {
  if (!fields.IsObject()) throw JsonError("the stored life holds no shares");
  const JsonValue* field = fields.Find(name);
  if (!field) {
    if (mayBeMissing) return;
    throw JsonError(fmt::format("the stored life lacks its field {}", name));
  }
  const std::string* text = field->VerbatimText();
  if (field->IsNull() || (text && *text == "null")) throw JsonError(fmt::format("the stored life's {} is null", name));
}

namespace StoredRowsDetail {

void Refuse(const NamedRows& named, int id) {
  throw LifeMisfitError(fmt::format("the stored life's {} names {}, which the tables lack", named.field, id),
                        fmt::format("没有{} {}", named.table.noun, id));
}

void Misdeclared(const NamedRows& named) {
  throw std::logic_error(fmt::format("the stored life's {} holds no ids where its share says they are", named.field));
}

}  // namespace StoredRowsDetail
}  // namespace Tavix

namespace Tavix::GameStorageSystem {
namespace {

struct Participants : std::vector<IStorageOperation*> {};

// True from the first snapshot of the life in memory until the stored life is forgotten. Before it, what the
// participants hold is some other life's, or a life not yet begun, and must not replace the stored one.
struct LifeInPlay {
  bool value = false;
};

struct LifeEvents {
  Event<> kept;
  Event<> restored;
};

GlobalStorageSaveData& Snapshot() {
  return StorageManager::GetOrCreateStorageModel<GlobalStorageSaveData>();
}

// The snapshot in memory becomes the stored life.
void Keep(GlobalStorageSaveData next) {
  Snapshot() = std::move(next);
  Global<LifeEvents>().kept.Invoke();
}

bool CanSave() {
  return std::ranges::all_of(Global<Participants>(), &IStorageOperation::CanSave);
}

void MakeShares(GlobalStorageSaveData& save) {
  for (IStorageOperation* participant : Global<Participants>()) participant->MakeData(save);
}

// Built aside, so that a participant that throws leaves the last whole snapshot in place.
GlobalStorageSaveData Take() {
  GlobalStorageSaveData next = Snapshot();
  MakeShares(next);
  next.IsHasSave = true;
  return next;
}

// Whatever a player did since the last snapshot (an offer taken, a purchase, an item equipped) goes into the same
// write as what it cost the account, so a quit or a kill after it continues the life as it stood after it. Most frames
// change nothing of it, which a trial on the snapshot itself finds without copying it.
void CatchUp() {
  if (!Global<LifeInPlay>().value || !CanSave() || !Snapshot().WouldChange(&MakeShares)) return;
  GlobalStorageSaveData next = Take();
  const bool isChanged = next.Fields() != Snapshot().Fields();
  // Even unchanged, it knows what its fields were set from, so that the next trial finds them as they are.
  Keep(std::move(next));
  if (isChanged) StorageManager::SaveData();
}

}  // namespace

void Register(IStorageOperation* participant) {
  auto& participants = Global<Participants>();
  if (participants.empty()) StorageManager::BeforeWrite().Add(&CatchUp);
  participants.push_back(participant);
}

bool IsHasData() {
  return Snapshot().IsHasSave;
}

GlobalStorageSaveData Peek() {
  return Take();
}

void SaveData() {
  if (!CanSave()) return;
  Keep(Take());
  Global<LifeInPlay>().value = true;
  StorageManager::SaveData();
}

void Check(const GlobalStorageSaveData& stored) {
  // Every share reads as its defaults from nothing, which would be a blank life.
  if (!stored.Fields().IsObject() || stored.Fields().AsObject().empty())
    throw JsonError("the stored life holds no shares");
  for (const IStorageOperation* participant : Global<Participants>()) participant->CheckData(stored);
}

void LoadData() {
  if (!IsHasData()) return;
  // A copy, since restoring one participant may set off a save before the others have read their share.
  const GlobalStorageSaveData stored = Snapshot();
  Check(stored);
  for (IStorageOperation* participant : Global<Participants>()) participant->UseData(stored);
  Snapshot() = stored;
  Global<LifeEvents>().restored.Invoke();
}

void ClearData() {
  for (IStorageOperation* participant : Global<Participants>()) participant->ClearData();
  DeleteData();
}

void DeleteData() {
  Global<LifeInPlay>().value = false;
  Keep({});
  StorageManager::SaveData();
}

Event<>& OnLifeKept() {
  return Global<LifeEvents>().kept;
}

Event<>& OnLifeRestored() {
  return Global<LifeEvents>().restored;
}

}  // namespace Tavix::GameStorageSystem
