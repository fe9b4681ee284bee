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

void RecordStore::Check(const JsonValue& records) {
  for (const auto& [key, decode] : Checks()) {
    const JsonValue* json = records.Find(key);
    try {
      if (json) decode(*json);
    } catch (const JsonError& error) {
      Json::FailIn(key, error);
    }
  }
}

JsonValue RecordStore::Encode() const {
  JsonValue::Object records;
  for (const auto& [key, entry] : entries_) records.push_back({std::string(key), entry->Encode(stored_.Find(key))});
  Json::KeepUnknown(records, &stored_);
  return JsonValue(std::move(records));
}

}  // namespace Tavix
