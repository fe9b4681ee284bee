/*
 * Turns JSON text into a JsonValue tree and back. Parse has the library build its own tree, which
 * Import then copies, so callers see none of the library's types. Dump walks the tree and appends
 * to a single string, leaving the escaping of texts and the form of real numbers to the library.
 * Find and Set search an object from its front, member by member, which keeps the order but costs
 * time in proportion to its size.
 */
#include "storage/json/json_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace Tavix {
namespace {

using Library = nlohmann::ordered_json;

// Trees are copied and destroyed recursively, so outside text must not choose how deep they go.
constexpr int kMaxDepth = 100;
constexpr int kIndent = 2;

JsonValue Import(const Library& json) {
  if (json.is_boolean()) return JsonValue(json.get<bool>());
  // The library keeps a parsed number without a minus sign as unsigned. 9223372036854775807 still
  // fits an int64; 9223372036854775808 does not, and becomes a real instead of wrapping round to a
  // negative number. This has to come before is_number_integer, which is true for unsigned numbers
  // too.
  if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
    return JsonValue(json.get<double>());
  }
  if (json.is_number_integer()) return JsonValue(json.get<std::int64_t>());
  if (json.is_number()) return JsonValue(json.get<double>());
  if (json.is_string()) return JsonValue(json.get<std::string>());
  if (json.is_array()) {
    JsonValue::Array array;
    for (const Library& element : json) array.push_back(Import(element));
    return JsonValue(std::move(array));
  }
  if (json.is_object()) {
    JsonValue::Object object;
    for (const auto& member : json.items()) object.push_back({member.key(), Import(member.value())});
    return JsonValue(std::move(object));
  }
  // Null ends up here and becomes the empty value.
  return {};
}

// One broken character in a text must not cost the whole save.
void DumpText(std::string& out, const std::string& text) {
  // Adds the quotes and escapes too. The replace handler puts U+FFFD for broken UTF-8, where the
  // library's default would throw.
  out += Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
}

void Indent(std::string& out, bool indented, int depth) {
  if (!indented) return;
  out += '\n';
  out.append(static_cast<std::size_t>(depth * kIndent), ' ');
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : value_(value) {}
JsonValue::JsonValue(std::int64_t value) : value_(value) {}
JsonValue::JsonValue(double value) : value_(value) {}
JsonValue::JsonValue(std::string value) : value_(std::move(value)) {}
JsonValue::JsonValue(Array value) : value_(std::move(value)) {}
JsonValue::JsonValue(Object value) : value_(std::move(value)) {}

JsonValue JsonValue::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Library::parse_event_t, Library&) {
    // Runs during the parse, so a text that goes too deep is given up before Import recurses into
    // it. JsonError is no library exception, so it passes the catch below unchanged.
    if (depth > kMaxDepth) throw JsonError("JSON is nested too deeply");
    return true;
  };
  try {
    return Import(Library::parse(text, limitDepth));
  } catch (const Library::exception& error) {
    throw JsonError(error.what());
  }
}

JsonValue JsonValue::Verbatim(std::string text) {
  JsonValue json;
  json.value_ = Text{std::make_shared<const std::string>(std::move(text))};
  return json;
}

// Written as the library writes a tree, except that a text kept verbatim goes in as it is.
std::string JsonValue::Dump(bool indented) const {
  std::string out;
  DumpTo(out, indented, 0);
  return out;
}

// Indented, {"a":[1]} puts "a" after 2 spaces, the 1 after 4, and the closing ] after 2 again,
// level with its key.
void JsonValue::DumpTo(std::string& out, bool indented, int depth) const {
  if (const auto* object = std::get_if<Object>(&value_)) {
    out += '{';
    for (const Member& member : *object) {
      // Only the first member has the address of front(), so a comma goes before each later one
      // and none trails.
      if (&member != &object->front()) out += ',';
      Indent(out, indented, depth + 1);
      DumpText(out, member.key);
      out += indented ? ": " : ":";
      member.value.DumpTo(out, indented, depth + 1);
    }
    // Without this check an empty object would be broken over two lines instead of staying {}.
    if (!object->empty()) Indent(out, indented, depth);
    out += '}';
  } else if (const auto* array = std::get_if<Array>(&value_)) {
    out += '[';
    for (const JsonValue& element : *array) {
      if (&element != &array->front()) out += ',';
      Indent(out, indented, depth + 1);
      element.DumpTo(out, indented, depth + 1);
    }
    if (!array->empty()) Indent(out, indented, depth);
    out += ']';
  } else if (const auto* text = std::get_if<std::string>(&value_)) {
    DumpText(out, *text);
  } else if (const auto* verbatim = std::get_if<Text>(&value_)) {
    // Line breaks inside the text stay as they are, so it is not indented to the depth around it.
    out += *verbatim->json;
  } else if (const auto* whole = std::get_if<std::int64_t>(&value_)) {
    out += std::to_string(*whole);
  } else if (const auto* real = std::get_if<double>(&value_)) {
    // The library writes 1.0 with its fraction, so it reads back as a real and not as a whole
    // number. NaN and infinity, which JSON cannot express, come out as null.
    out += Library(*real).dump();
  } else if (const auto* truth = std::get_if<bool>(&value_)) {
    out += *truth ? "true" : "false";
  } else {
    out += "null";
  }
}

template <class T>
const T& JsonValue::As(std::string_view kind) const {
  if (const T* value = std::get_if<T>(&value_)) return *value;
  throw JsonError(fmt::format("expected {}", kind));
}

bool JsonValue::AsBool() const {
  return As<bool>("true or false");
}

std::int64_t JsonValue::AsInteger() const {
  return As<std::int64_t>("a whole number");
}

double JsonValue::AsReal() const {
  // A real that was written as 3 is parsed as a whole number, so it is taken here. The reverse
  // does not hold: AsInteger throws for 3.0.
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  return As<double>("a number");
}

const std::string& JsonValue::AsString() const {
  return As<std::string>("a text");
}

const JsonValue::Array& JsonValue::AsArray() const {
  return As<Array>("a list");
}

const JsonValue::Object& JsonValue::AsObject() const {
  return As<Object>("an object");
}

bool JsonValue::operator==(const JsonValue& other) const {
  // Variants are equal only if they hold the same kind, so the whole number 1 differs from the
  // real 1.0.
  return value_ == other.value_;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const auto found = std::ranges::find(AsObject(), key, &Member::key);
  // Points into the object's vector, so a later Set that appends a member may leave the pointer
  // dangling.
  return found == AsObject().end() ? nullptr : &found->value;
}

void JsonValue::Set(std::string_view key, JsonValue value) {
  if (!IsObject()) value_ = Object();
  Object& object = std::get<Object>(value_);
  if (const auto found = std::ranges::find(object, key, &Member::key); found != object.end()) {
    found->value = std::move(value);
  } else {
    object.push_back({std::string(key), std::move(value)});
  }
}

}  // namespace Tavix
