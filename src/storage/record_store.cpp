#include "storage/record_store.h"

namespace Tavix {
namespace {

// Filled before main, so it is a function's own to be there first.
std::vector<std::pair<std::string_view, void (*)(const JsonValue&)>>& Checks() {
  static std::vector<std::pair<std::string_view, void (*)(const JsonValue&)>> checks;
  return checks;
}

}  // namespace

void RecordStore::AddCheck(std::string_view key, Decode decode) {
  Checks().emplace_back(key, decode);
}

void RecordStore::Load(ArchiveRecords stored) {
  ParseKnown(stored);
  stored_ = std::move(stored);
  rest_.reset();
}

void RecordStore::ParseKnown(ArchiveRecords& records) {
  for (const auto& [key, decode] : Checks()) {
    try {
      records.Unpack(key);
    } catch (const JsonError& error) {
      Json::FailIn(key, error);
    }
  }
}

void RecordStore::KeepStoredFieldsOf(std::string_view key) {
  try {
    stored_.Unpack(key);
  } catch (const JsonError&) {
    // Too deep for a tree: the record is written anew without what it held.
  }
}

void RecordStore::Check(ArchiveRecords& records) {
  ParseKnown(records);
  for (const auto& [key, decode] : Checks()) {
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
