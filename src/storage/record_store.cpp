#include "storage/record_store.h"

#include "engine/core/log.h"

namespace Tavix {
namespace {

struct KnownType {
  std::string_view key;
  JsonValue (*parse)(std::string_view);
  void (*decode)(const JsonValue&);
};

// Filled before main, so it is a function's own to be there first.
std::vector<KnownType>& Checks() {
  static std::vector<KnownType> checks;
  return checks;
}

}  // namespace

void RecordStore::AddCheck(std::string_view key, Parse parse, Decode decode) {
  Checks().push_back({key, parse, decode});
}

void RecordStore::Load(ArchiveRecords stored) {
  ParseKnown(stored);
  stored_ = std::move(stored);
  rest_.reset();
}

void RecordStore::ParseKnown(ArchiveRecords& records) {
  for (const auto& [key, parse, decode] : Checks()) {
    try {
      records.Unpack(key, parse);
    } catch (const JsonError& error) {
      Json::FailIn(key, error);
    }
  }
}

void RecordStore::KeepStoredFieldsOf(std::string_view key, Parse parse) {
  try {
    stored_.Unpack(key, parse);
  } catch (const JsonError& error) {
    // A field this version reads is too deep for a tree: the record is written anew without what it held.
    Log::Warning("The saved {} cannot be read whole, and is written anew without what it held: {}", key, error.what());
  }
}

void RecordStore::Check(ArchiveRecords& records) {
  ParseKnown(records);
  for (const auto& [key, parse, decode] : Checks()) {
    const JsonValue* json = records.FindTree(key);
    try {
      if (json) decode(*json);
    } catch (const JsonError& error) {
      Json::FailIn(key, error);
    }
  }
}

ArchiveRecords RecordStore::Encode() const {
  ArchiveRecords records;
  for (const auto& [key, entry] : entries_) records.Set(key, entry->Encode(stored_.FindTree(key)));
  // Entries are only ever added, so their count tells whether the rest is still the same.
  if (!rest_ || restBeside_ != entries_.size()) {
    std::string rest;
    for (const auto& [key, value] : stored_.Records()) {
      if (entries_.contains(key)) continue;
      if (!rest.empty()) rest += ',';
      rest += ArchiveRecords::Members(key, value);
    }
    rest_ = std::make_shared<const std::string>(std::move(rest));
    restBeside_ = entries_.size();
  }
  records.SetRest(rest_);
  return records;
}

}  // namespace Tavix
