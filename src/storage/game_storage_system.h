// The snapshot of the life being played, from which it can be continued after a quit.
//
// Each participant keeps its share in a record of its own; the shares' fields stand side by side in the snapshot.
//
//   void MakeData(GlobalStorageSaveData& save) override { save.Write(state_); }
//   void UseData(const GlobalStorageSaveData& save) override { state_ = save.Read<ImmortalState>(); }
//
// Every snapshot the game takes holds every field of every share, and every member of every record inside one, so one
// that is missing or null was never written by the game, and reading it throws JsonError: the life is damaged. A field
// or a member that a later version adds is missing from the snapshots of the versions before it, and reads as its
// default; the record that owns it names it, at whatever depth it stands:
//
//   static constexpr std::array kMayBeMissing = {std::string_view("Offered")};
//
// Each share also says which rows of the tables its fields name (stored_rows.h), and reading it throws
// LifeMisfitError for an id that names none.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include "engine/core/event.h"
#include "storage/json/json_codec.h"
#include "storage/stored_rows.h"

namespace Tavix {

struct GlobalStorageSaveData {
  static constexpr std::string_view kStorageKey = "GlobalStorageSaveData";

  template <Record T>
  void Write(const T& share) {
    ForEachField(share, [this](std::string_view name, const auto& field) { this->Set(name, field); });
  }
  template <Record T>
  T Read() const {
    [[maybe_unused]] const T names{};
    ForEachField(names,
                 [this](std::string_view name, const auto&) { RequireField(name, Json::MayBeMissing<T>(name)); });
    T share = FromJson<T>(fields, Json::Reading::Whole);
    CheckStoredRows(share);
    return share;
  }

  // The same for one field, which every version has written.
  template <class T>
  void Set(std::string_view name, const T& value) {
    if (IsWrittenFrom(name, value)) return;
    if (isProbing_) {
      isChanged_ = true;
      return;
    }
    fields.Set(name, ToJson(value, fields.Find(name)));
    WrittenFrom(name, value);
  }
  // The reader says which rows the field names, if any.
  template <class T>
  T Get(const NamedRows& named) const {
    T value = Get<T>(named.field, kNamesNoRow);
    StoredRowsDetail::CheckIds(value, named, named.in);
    return value;
  }
  template <class T>
  T Get(std::string_view name, NamesNoRow) const {
    RequireField(name, false);
    T value = FromJson<T>(*fields.Find(name), Json::Reading::Whole);
    StoredRowsDetail::CheckRecords(value);
    return value;
  }

  const DeferredJson& Fields() const { return fields; }
  // Runs `write` on this snapshot as a trial, in which a Set changes nothing and only notes whether it would have. True
  // when one would.
  template <class Write>
  bool WouldChange(Write&& write) {
    isChanged_ = false;
    isProbing_ = true;
    try {
      write(*this);
    } catch (...) {
      isProbing_ = false;
      throw;
    }
    isProbing_ = false;
    return std::exchange(isChanged_, false);
  }

  bool IsHasSave = false;

  MORVATH_FIELDS(IsHasSave, fields)

 private:
  // What a field was last set from. The life is taken again at the end of every frame, and most of it is as it was:
  // setting a field from a value that would be written as before then costs a comparison, not a conversion.
  struct Source {
    std::type_index type;
    std::shared_ptr<const void> value;
  };
  using Sources = std::map<std::string, Source, std::less<>>;

  template <class T>
  bool IsWrittenFrom(std::string_view name, const T& value) const {
    const auto source = sources_->find(name);
    return source != sources_->end() && source->second.type == typeid(T) &&
           SameJson(*static_cast<const T*>(source->second.value.get()), value);
  }
  template <class T>
  void WrittenFrom(std::string_view name, const T& value) {
    // Copies share their sources until one of them sets a field.
    if (sources_.use_count() > 1) sources_ = std::make_shared<Sources>(*sources_);
    sources_->insert_or_assign(std::string(name), Source{typeid(T), std::make_shared<const T>(value)});
  }

  // Each share is parsed as its participant reads it, so that one no participant reads stays the text it was read as.
  // Only Set changes it, so that its sources stay true of it.
  DeferredJson fields;
  std::shared_ptr<Sources> sources_ = std::make_shared<Sources>();
  // During a trial.
  bool isProbing_ = false;
  bool isChanged_ = false;

  // Throws JsonError unless the snapshot holds the field, or it may be missing and is.
  void RequireField(std::string_view name, bool mayBeMissing) const;
};

class IStorageOperation {
 public:
  // Reads the participant's share as UseData will, and throws JsonError when it is damaged or LifeMisfitError when it
  // does not fit the tables. Every participant is asked before any takes its share, so a life that cannot be continued
  // leaves nothing half restored.
  virtual void CheckData(const GlobalStorageSaveData& save) const = 0;
  virtual void UseData(const GlobalStorageSaveData& save) = 0;
  virtual void MakeData(GlobalStorageSaveData& save) = 0;
  // Must not reset the life: the settlement still reads it after the snapshot is cleared.
  virtual void ClearData() {}
  // While any participant answers false, such as for a life that has ended, no snapshot is taken.
  virtual bool CanSave() const { return true; }

 protected:
  ~IStorageOperation() = default;
};

namespace GameStorageSystem {

// Participants are asked in the order they were registered, and live for the rest of the run.
void Register(IStorageOperation* participant);

bool IsHasData();
// The snapshot as it would be taken now, neither kept nor written.
GlobalStorageSaveData Peek();
// Takes the snapshot now. From the first one on, until the stored life is forgotten, the snapshot also follows the
// life by itself: at the end of every frame, and before the archive is flushed, it is taken again when anything in it
// changed, so no screen of the life needs to save what it does.
void SaveData();
// Throws JsonError for a stored life that does not decode, and LifeMisfitError for one that does not fit the tables.
void Check(const GlobalStorageSaveData& stored);
// Does nothing without a stored life. Throws as Check, and changes nothing, for a life that cannot be continued.
void LoadData();
// Both forget the stored life; ClearData also tells the participants.
void ClearData();
void DeleteData();

// Raised once the stored life is the life in memory as it is now: its snapshot was taken, or it was forgotten. What
// the life keeps goes to the disk with the write that holds it, and in no write before.
Event<>& OnLifeKept();
// Raised once the life in memory has been given back its stored state.
Event<>& OnLifeRestored();

}  // namespace GameStorageSystem
}  // namespace Tavix
