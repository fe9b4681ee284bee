/*
 * Handles member names for the codec's templates: as whole-number keys, as prefixes of error
 * messages, and when objects are merged or repeat a name.
 */
#include "storage/json/json_codec.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/format/parse.h"

namespace Tavix::Json {

std::int64_t ParseKey(const std::string& key) {
  if (const auto number = TryParse<std::int64_t>(key)) return *number;
  throw JsonError(fmt::format("expected a whole number as key, not '{}'", key));
}

// Each enclosing record adds its field, so the message becomes a path, such as "a: b: missing".
void FailIn(std::string_view field, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", field, error.what()));
}

void KeepUnknown(JsonValue::Object& object, const JsonValue* earlier) {
  if (!earlier || !earlier->IsObject()) return;
  for (const JsonValue::Member& member : earlier->AsObject()) {
    // A name already present wins, so fresh values are not overwritten by earlier ones.
    if (std::ranges::find(object, member.key, &JsonValue::Member::key) == object.end()) object.push_back(member);
  }
}

void KeepLastOfEachName(JsonValue::Object& object) {
  // Views suffice while nothing moves; the rebuild below moves members, so its index owns its
  // names.
  std::unordered_set<std::string_view> names;
  names.reserve(object.size());
  if (std::ranges::all_of(object, [&](const JsonValue::Member& member) { return names.insert(member.key).second; })) {
    return;
  }
  JsonValue::Object kept;
  std::unordered_map<std::string, std::size_t> at;
  for (JsonValue::Member& member : object) {
    if (const auto found = at.find(member.key); found != at.end()) {
      // For example, a:1, b:2, a:3 becomes a:3, b:2.
      kept[found->second].value = std::move(member.value);
    } else {
      at.emplace(member.key, kept.size());
      kept.push_back(std::move(member));
    }
  }
  object = std::move(kept);
}

}  // namespace Tavix::Json
