#include "storage/archive/archive_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Tavix {
namespace {

using Library = nlohmann::ordered_json;

// Finds where each member of the outer object begins and ends, without building anything; whether each piece is JSON
// is then left to the library's checker, which builds nothing either and is not bounded by nesting.
class Splitter {
 public:
  explicit Splitter(std::string_view text) : text_(text) {}

  template <class OnMember>
  void Split(OnMember onMember) {
    Expect('{');
    if (SkipSpace() == '}') {
      ++at_;
    } else {
      while (true) {
        const std::string_view key = Piece(&Splitter::SkipString);
        Expect(':');
        onMember(Checked(key).get<std::string>(), Piece(&Splitter::SkipValue));
        if (SkipSpace() == '}') {
          ++at_;
          break;
        }
        Expect(',');
      }
    }
    if (SkipSpace() != '\0') Fail("text after the archive's end");
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const {
    throw JsonError(fmt::format("the archive is no JSON object: {} at byte {}", problem, at_));
  }

  static Library Checked(std::string_view piece) {
    if (!Library::accept(piece)) throw JsonError("the archive holds a record that is no JSON");
    return Library::parse(piece);
  }

  // The next byte that is not white space, or 0 at the end.
  char SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
    return at_ < text_.size() ? text_[at_] : '\0';
  }

  void Expect(char wanted) {
    if (SkipSpace() != wanted) Fail(fmt::format("'{}' expected", wanted));
    ++at_;
  }

  std::string_view Piece(void (Splitter::*skip)()) {
    SkipSpace();
    const std::size_t begin = at_;
    (this->*skip)();
    return text_.substr(begin, at_ - begin);
  }

  void SkipString() {
    if (SkipSpace() != '"') Fail("a key expected");
    for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
      if (text_[at_] == '\\') ++at_;
    }
    if (at_ >= text_.size()) Fail("a text that never ends");
    ++at_;
  }

  // To the end of one value: a text, a list or an object with all it holds, or a plain word such as a number.
  void SkipValue() {
    std::size_t depth = 0;
    do {
      if (at_ >= text_.size()) Fail("a value that never ends");
      const char c = text_[at_];
      if (c == '"') {
        SkipString();
        continue;
      }
      if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) Fail("a value expected");
        --depth;
      } else if (depth == 0) {
        while (at_ < text_.size() && std::string_view(",}] \n\r\t").find(text_[at_]) == std::string_view::npos) ++at_;
        return;
      }
      ++at_;
    } while (depth > 0);
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

ArchiveRecords::ArchiveRecords(const JsonValue& object) {
  for (const auto& [key, value] : object.AsObject()) Set(key, value);
}

ArchiveRecords ArchiveRecords::Parse(std::string_view text) {
  ArchiveRecords records;
  Splitter(text).Split([&](std::string key, std::string_view value) {
    if (!Library::accept(value)) throw JsonError(fmt::format("the archive's record {} is no JSON", key));
    records.Set(key, std::make_shared<const std::string>(value));
  });
  return records;
}

std::string ArchiveRecords::Members(std::string_view key, const Value& value) {
  std::string text = JsonValue(std::string(key)).Dump();
  text += ':';
  if (const auto* tree = std::get_if<JsonValue>(&value)) {
    text += tree->Dump();
  } else {
    text += *std::get<Text>(value);
  }
  return text;
}

std::string ArchiveRecords::Dump() const {
  std::string text = "{";
  for (const auto& [key, value] : records_) {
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
    const JsonValue rest = Parse("{" + *rest_ + "}").Tree();
    for (const auto& member : rest.AsObject()) object.push_back(member);
  }
  return JsonValue(std::move(object));
}

const JsonValue* ArchiveRecords::Unpack(std::string_view key) {
  Value* value = records_.TryGet(std::string(key));
  if (!value) return nullptr;
  if (const auto* text = std::get_if<Text>(value)) *value = JsonValue::Parse(**text);
  return &std::get<JsonValue>(*value);
}

const JsonValue* ArchiveRecords::FindTree(std::string_view key) const {
  const Value* value = records_.TryGet(std::string(key));
  return value ? std::get_if<JsonValue>(value) : nullptr;
}

std::optional<JsonValue> ArchiveRecords::Find(std::string_view key) const {
  const Value* value = records_.TryGet(std::string(key));
  if (!value) return std::nullopt;
  if (const auto* tree = std::get_if<JsonValue>(value)) return *tree;
  return JsonValue::Parse(*std::get<Text>(*value));
}

void ArchiveRecords::Set(std::string_view key, Value value) {
  records_[std::string(key)] = std::move(value);
}

}  // namespace Tavix
