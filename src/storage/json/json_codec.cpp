#include "storage/json/json_codec.h"

#include "engine/format/parse.h"

namespace Tavix::Json {

std::int64_t ParseKey(const std::string& key) {
  if (const auto number = TryParse<std::int64_t>(key)) return *number;
  throw JsonError(fmt::format("expected a whole number as key, not '{}'", key));
}

void FailIn(std::string_view field, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", field, error.what()));
}

void KeepUnknown(JsonValue::Object& object, const JsonValue* earlier) {
  if (!earlier || !earlier->IsObject()) return;
  for (const JsonValue::Member& member : earlier->AsObject()) {
    if (std::ranges::find(object, member.key, &JsonValue::Member::key) == object.end()) object.push_back(member);
  }
}

}  // namespace Tavix::Json
