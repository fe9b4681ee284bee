/*
 * Holds each record as untouched text or as a parsed tree, and lets both kinds live side by side.
 * Parse splits an archive into texts, Unpack swaps one text for its tree in place, and Dump joins
 * everything into one object again. The member text in rest_ is read by Dump and Tree alone, so
 * lookups by key miss what it holds.
 */
#include "storage/archive/archive_records.h"

#include <fmt/format.h>

#include <algorithm>

#include "storage/json/json_members.h"

namespace Tavix {

ArchiveRecords::ArchiveRecords(const JsonValue& object) {
  for (const auto& [key, value] : object.AsObject()) Set(key, value);
}

ArchiveRecords ArchiveRecords::Parse(std::string_view text) {
  // Whether each record is JSON is left to the library's checker, which builds nothing and is not bounded by nesting.
  ArchiveRecords records;
  Json::ForEachMember(
      text,
      [&](std::string key, std::string_view value) {
        if (!Json::IsJson(value)) throw JsonError(fmt::format("the archive's record {} is no JSON", key));
        records.Set(key, JsonValue::Verbatim(std::string(value)));
      },
      "the archive");
  return records;
}

std::string ArchiveRecords::Members(std::string_view key, const JsonValue& value) {
  // The key goes through JsonValue to be quoted and escaped as a JSON string.
  std::string text = JsonValue(std::string(key)).Dump();
  text += ':';
  return text += value.Dump();
}

std::string ArchiveRecords::Dump() const {
  std::string text = "{";
  for (const auto& [key, value] : records_) {
    // A size of 1 means only the opening brace is there, so the first member gets no comma, even
    // when it comes from rest_.
    if (text.size() > 1) text += ',';
    text += Members(key, value);
  }
  if (rest_ && !rest_->empty()) {
    if (text.size() > 1) text += ',';
    text += *rest_;
  }
  return text += '}';
}

JsonValue ArchiveRecords::Tree() const {
  JsonValue::Object object;
  for (const auto& [key, value] : records_) object.push_back({key, *Find(key)});
  if (rest_) {
    // rest_ is bare members, so braces make it an object again. The parsed records have no rest_
    // of their own, which ends the recursion after one step.
    const JsonValue rest = Parse("{" + *rest_ + "}").Tree();
    for (const auto& member : rest.AsObject()) object.push_back(member);
  }
  return JsonValue(std::move(object));
}

const JsonValue* ArchiveRecords::Unpack(std::string_view key, JsonValue (*parse)(std::string_view)) {
  JsonValue* value = records_.TryGet(std::string(key));
  if (!value) return nullptr;
  // `parse` finishes before the assignment, so when it throws the record is still its text and can
  // be unpacked again.
  if (const std::string* text = value->VerbatimText()) *value = parse(*text);
  return value;
}

const JsonValue* ArchiveRecords::FindTree(std::string_view key) const {
  const JsonValue* value = records_.TryGet(std::string(key));
  return value && !value->IsVerbatim() ? value : nullptr;
}

std::optional<JsonValue> ArchiveRecords::Find(std::string_view key) const {
  const JsonValue* value = records_.TryGet(std::string(key));
  if (!value) return std::nullopt;
  // Parsed afresh on each call and not kept, unlike in Unpack.
  if (const std::string* text = value->VerbatimText()) return JsonValue::Parse(*text);
  return *value;
}

void ArchiveRecords::Set(std::string_view key, JsonValue value) {
  records_[std::string(key)] = std::move(value);
}

}  // namespace Tavix
