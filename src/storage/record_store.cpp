#include "storage/record_store.h"

namespace Tavix {

JsonValue RecordStore::Encode() const {
  JsonValue::Object records;
  for (const auto& [key, entry] : entries_) records.push_back({std::string(key), entry->Encode(stored_.Find(key))});
  Json::KeepUnknown(records, &stored_);
  return JsonValue(std::move(records));
}

}  // namespace Tavix
