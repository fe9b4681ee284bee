// A JSON tree whose objects keep their order. It is cheap to include: the parser stays in one source file.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tavix {

// Text that is not JSON, or a value of the wrong kind for its field.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonValue {
 public:
  struct Member;
  using Array = std::vector<JsonValue>;
  using Object = std::vector<Member>;

  JsonValue();
  explicit JsonValue(bool value);
  explicit JsonValue(std::int64_t value);
  explicit JsonValue(double value);
  explicit JsonValue(std::string value);
  explicit JsonValue(const char* value) = delete;  // It would be taken for a bool.
  explicit JsonValue(Array value);
  explicit JsonValue(Object value);

  static JsonValue Parse(std::string_view text);
  // JSON not yet read, kept as its text: Dump writes it as it is, and a copy shares it, so that however large it is it
  // costs no tree. `text` must be one JSON value, already checked. No As… reads it; ReadJson parses it as what it reads
  // it for.
  static JsonValue Verbatim(std::string text);
  std::string Dump(bool indented = false) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }
  bool IsVerbatim() const { return std::holds_alternative<Text>(value_); }
  // The text kept verbatim; null for any other value.
  const std::string* VerbatimText() const {
    const Text* text = std::get_if<Text>(&value_);
    return text ? text->json.get() : nullptr;
  }

  // Each throws JsonError for a value of another kind. A whole number also reads as a real one.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsReal() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  // The member of that name; null when there is none or this is no object.
  const JsonValue* Find(std::string_view key) const;
  // Replaces the member where it stands, or appends it. Anything but an object becomes an empty one first.
  void Set(std::string_view key, JsonValue value);

  // The same tree, members in the same order; a text kept verbatim equals only the same text.
  bool operator==(const JsonValue& other) const;

  template <class Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return std::visit(std::forward<Visitor>(visitor), value_);
  }

 private:
  struct Text {
    std::shared_ptr<const std::string> json;
    // A copy shares its text, so it is found equal without reading it.
    bool operator==(const Text& other) const { return json == other.json || *json == *other.json; }
  };

  template <class T>
  const T& As(std::string_view kind) const;
  void DumpTo(std::string& out, bool indented, int depth) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, Text> value_;
};

struct JsonValue::Member {
  std::string key;
  JsonValue value;

  bool operator==(const Member&) const = default;
};

}  // namespace Tavix
