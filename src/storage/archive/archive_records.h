// The records of the archive, key by key in the order they were saved. A record that this game reads is a tree, as its
// reader parses it; one it does not know, saved by another version, stays the very text it was read as, shared and
// never parsed. However large such a record is, it costs no tree, and a save copies no more of it than a pointer until
// the writer puts its text on disk.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "storage/json/json_value.h"

namespace Tavix {

class ArchiveRecords {
 public:
  using Text = std::shared_ptr<const std::string>;

  ArchiveRecords() = default;
  // Each member of an object as a tree, as tests and tools give a whole archive. Throws JsonError for anything else.
  ArchiveRecords(const JsonValue& object);  // NOLINT(google-explicit-constructor)

  // Keeps each member of a JSON object as its text (JsonValue::Verbatim), checked to be JSON but not parsed. Throws
  // JsonError for text that is no JSON object.
  static ArchiveRecords Parse(std::string_view text);
  // The JSON object, the texts kept as they were read.
  std::string Dump() const;
  // The whole archive as one tree, for tools and tests. Throws JsonError where a text is nested too deeply for one.
  JsonValue Tree() const;

  // Turns the record's text into a tree, once, by `parse`; nothing when there is no record. Throws JsonError as
  // `parse` does.
  const JsonValue* Unpack(std::string_view key, JsonValue (*parse)(std::string_view) = &JsonValue::Parse);
  // The record's tree; null when there is none, or it is still a text.
  const JsonValue* FindTree(std::string_view key) const;
  // The record's tree or its text parsed now; nothing when there is none.
  std::optional<JsonValue> Find(std::string_view key) const;

  // Replaces the record where it stands, or appends it.
  void Set(std::string_view key, JsonValue value);
  const Engine::OrderedMap<std::string, JsonValue>& Records() const { return records_; }

  // The records given as their members' JSON, `"key":value` joined by commas, so that many of them cost one pointer.
  // They follow the others, which must not repeat their keys; Find and Set never look at them.
  void SetRest(Text members) { rest_ = std::move(members); }
  // The members of the records, as SetRest takes them.
  static std::string Members(std::string_view key, const JsonValue& value);

 private:
  Engine::OrderedMap<std::string, JsonValue> records_;
  Text rest_;
};

}  // namespace Tavix
