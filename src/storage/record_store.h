// The archive in memory: the records that the game has asked for, and the JSON of everything that was loaded.
#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "storage/archive/archive_records.h"
#include "storage/json/json_codec.h"

namespace Tavix {

// An entry of the archive is a record that names its key. Saves depend on the key and the field names: never change
// them.
template <class T>
concept StorageModel = Record<T> && requires { std::string_view(T::kStorageKey); };

class RecordStore {
 public:
  // Records of a type that this game reads become trees; the others stay as the text they were read as.
  void Load(ArchiveRecords stored);
  // Turns each record of a type that this game reads into a tree and decodes it, as Get would. Throws JsonError, naming
  // the first that does not decode, so that a copy holding one is as unusable as a damaged file instead of stopping the
  // game when it is read.
  static void Check(ArchiveRecords& records);
  bool IsInUse() const { return !entries_.empty(); }

  // The live records as they are now, then the stored ones that nobody asked for. Those are joined once into one shared
  // text, so that a save costs the main thread the live records alone, whatever else the archive holds.
  ArchiveRecords Encode() const;

  template <StorageModel T>
  T* Get() {
    static_cast<void>(kChecked<T>);
    if (Slot<T>* slot = Find<T>()) return slot->live;
    const JsonValue* json = stored_.FindTree(T::kStorageKey);
    try {
      return json ? &Set(FromJson<T>(*json)) : nullptr;
    } catch (const JsonError& error) {
      Json::FailIn(T::kStorageKey, error);
    }
  }

  template <StorageModel T>
  T& Set(T record) {
    if (!Find<T>()) {
      KeepStoredFieldsOf(T::kStorageKey, &Json::ParseAs<T>);
      entries_[T::kStorageKey] = std::make_unique<Slot<T>>();
    }
    return *Find<T>()->live = std::move(record);
  }

  // Moves a record that the store has into `home`, and saves it from there until Detach.
  template <StorageModel T>
  void Attach(T& home) {
    if (T* record = Get<T>(); record != &home) home = *record;
    Find<T>()->live = &home;
  }

  template <StorageModel T>
  void Detach(T& home) {
    Slot<T>* slot = Find<T>();
    if (!slot || slot->live != &home) return;
    slot->own = std::move(home);
    slot->live = &slot->own;
  }

 private:
  using Parse = JsonValue (*)(std::string_view);
  using Decode = void (*)(const JsonValue&);
  static void AddCheck(std::string_view key, Parse parse, Decode decode);

  // Every type that is ever read is checked: Get names it here, before the game begins. Its record is parsed as what it
  // reads, so that what another version added to it stays the text it was read as, however large, and a save shares
  // that text instead of copying a tree.
  template <class T>
  static inline const bool kChecked =
      (AddCheck(T::kStorageKey, &Json::ParseAs<T>, [](const JsonValue& json) { static_cast<void>(FromJson<T>(json)); }),
       true);

  struct Entry {
    virtual ~Entry() = default;
    virtual JsonValue Encode(const JsonValue* earlier) const = 0;
  };

  template <class T>
  struct Slot final : Entry {
    JsonValue Encode(const JsonValue* earlier) const override { return ToJson(*live, earlier); }
    T own;
    T* live = &own;
  };

  // Throws std::bad_cast when two types claim one key.
  template <class T>
  Slot<T>* Find() {
    const auto* entry = entries_.TryGet(T::kStorageKey);
    return entry ? &dynamic_cast<Slot<T>&>(**entry) : nullptr;
  }

  static void ParseKnown(ArchiveRecords& records);
  // A record that is only ever written was not read as a tree at load; it becomes one now, so that the fields this
  // version does not know are kept, as their text.
  void KeepStoredFieldsOf(std::string_view key, Parse parse);

  ArchiveRecords stored_;
  OrderedMap<std::string_view, std::unique_ptr<Entry>> entries_;
  // The stored records that no entry replaces, as ArchiveRecords::SetRest takes them, and how many entries there were.
  mutable ArchiveRecords::Text rest_;
  mutable std::size_t restBeside_ = 0;
};

}  // namespace Tavix
