// Records to JSON and back, by their field names.
//
// A field may be a number, a bool, a text, an enumeration (stored as its number), a DateTime (as ISO text), a record
// with MORVATH_FIELDS, or an optional, list, set or map of those. A map's key is a text, a whole number or an
// enumeration.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <ranges>

#include "engine/calendar/date_time.h"
#include "engine/core/fields.h"
#include "engine/format/arithmetic.h"
#include "framework/namespace.h"
#include "storage/json/json_members.h"
#include "storage/json/json_value.h"

namespace Tavix {

// A JSON object whose members are parsed only as something reads them. Json::ParseAs keeps each member the text it was
// read as, so that one that nobody reads costs its bytes, however large or deep it is, and a copy shares it.
struct DeferredJson : JsonValue {
  DeferredJson() = default;
  DeferredJson(JsonValue value) : JsonValue(std::move(value)) {}  // NOLINT(google-explicit-constructor)
};

namespace Json {

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept MapOfRecords = Map<T> && Record<typename T::mapped_type>;

std::int64_t ParseKey(const std::string& key);
[[noreturn]] void FailIn(std::string_view field, const JsonError& error);

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::same_as<Key, std::string>) {
    return key;
  } else {
    return std::to_string(static_cast<std::int64_t>(key));
  }
}

template <class Key>
Key KeyFrom(const std::string& text) {
  if constexpr (std::same_as<Key, std::string>) {
    return text;
  } else {
    return static_cast<Key>(ParseKey(text));
  }
}

// Appends the members of `earlier` that `object` lacks.
void KeepUnknown(JsonValue::Object& object, const JsonValue* earlier);

// Whether a T has records inside it, whose members it may not know.
template <class T>
constexpr bool HoldsRecords() {
  if constexpr (Record<T>) {
    return true;
  } else if constexpr (std::same_as<T, JsonValue> || std::same_as<T, std::string>) {
    return false;
  } else if constexpr (Optional<T>) {
    return HoldsRecords<typename T::value_type>();
  } else if constexpr (Map<T>) {
    return HoldsRecords<typename T::mapped_type>();
  } else if constexpr (std::ranges::range<T>) {
    return HoldsRecords<std::ranges::range_value_t<T>>();
  } else {
    return false;
  }
}

// Of the members of one name, keeps the value of the last where the first stood, as a parsed text does.
void KeepLastOfEachName(JsonValue::Object& object);

constexpr int kMostRecordsDeep = 100;

template <class T>
JsonValue ParseAt(std::string_view text, int depth) {
  if (depth > kMostRecordsDeep) throw JsonError("JSON is nested too deeply");
  if constexpr (std::same_as<T, DeferredJson>) {
    if (!BeginsWith(text, '{')) return JsonValue::Parse(text);
    JsonValue::Object object;
    ForEachMember(text, [&](std::string key, std::string_view member) {
      object.push_back({std::move(key), JsonValue::Verbatim(std::string(member))});
    });
    KeepLastOfEachName(object);
    return JsonValue(std::move(object));
  } else if constexpr (!HoldsRecords<T>()) {
    return JsonValue::Parse(text);
  } else if constexpr (Optional<T>) {
    return ParseAt<typename T::value_type>(text, depth);
  } else if constexpr (Record<T> || Map<T>) {
    // Anything else is of the wrong kind, which reading it will say.
    if (!BeginsWith(text, '{')) return JsonValue::Parse(text);
    JsonValue::Object object;
    [[maybe_unused]] const T names{};
    ForEachMember(text, [&](std::string key, std::string_view member) {
      if constexpr (Record<T>) {
        std::optional<JsonValue> known;
        ForEachField(names, [&](std::string_view name, const auto& field) {
          if (!known && name == key) known = ParseAt<std::remove_cvref_t<decltype(field)>>(member, depth + 1);
        });
        object.push_back({std::move(key), known ? std::move(*known) : JsonValue::Verbatim(std::string(member))});
      } else {
        object.push_back({std::move(key), ParseAt<typename T::mapped_type>(member, depth + 1)});
      }
    });
    KeepLastOfEachName(object);
    return JsonValue(std::move(object));
  } else {
    if (!BeginsWith(text, '[')) return JsonValue::Parse(text);
    JsonValue::Array array;
    ForEachElement(text, [&](std::string_view element) {
      array.push_back(ParseAt<std::ranges::range_value_t<T>>(element, depth + 1));
    });
    return JsonValue(std::move(array));
  }
}

// `text` is JSON, already checked. What a T reads of it becomes a tree; a member that no field of its records names
// stays verbatim, so that however large or deep it is it costs its bytes, and carrying it over into a save (ToJson's
// `earlier`) copies a pointer. Throws JsonError as JsonValue::Parse, and where records go deeper than
// kMostRecordsDeep.
template <class T>
JsonValue ParseAs(std::string_view text) {
  return ParseAt<T>(text, 0);
}

}  // namespace Json

// `earlier` is the value as it was read. Its records' fields that this version of the game does not know are carried
// over, so that running an older version costs nothing that a newer one saved.
template <class T>
JsonValue ToJson(const T& value, const JsonValue* earlier = nullptr) {
  if constexpr (Record<T> || Json::MapOfRecords<T>) {
    // A share of the stored life not yet read is still its text. What it holds that this version does not know stays
    // verbatim inside the tree.
    if (const std::string* text = earlier ? earlier->VerbatimText() : nullptr) {
      const JsonValue tree = Json::ParseAs<T>(*text);
      return ToJson(value, &tree);
    }
  }
  const auto earlierAt = [earlier](std::string_view key) { return earlier ? earlier->Find(key) : nullptr; };
  if constexpr (std::derived_from<T, JsonValue> || std::same_as<T, bool> || std::same_as<T, std::string>) {
    return JsonValue(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return JsonValue(static_cast<std::int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    return JsonValue(static_cast<double>(value));
  } else if constexpr (std::same_as<T, DateTime>) {
    return JsonValue(value.ToIsoString());
  } else if constexpr (Json::Optional<T>) {
    return value ? ToJson(*value, earlier) : JsonValue();
  } else if constexpr (Record<T>) {
    JsonValue::Object object;
    ForEachField(value, [&](std::string_view name, const auto& field) {
      object.push_back({std::string(name), ToJson(field, earlierAt(name))});
    });
    Json::KeepUnknown(object, earlier);
    return JsonValue(std::move(object));
  } else if constexpr (Json::Map<T>) {
    JsonValue::Object object;
    object.reserve(value.size());
    for (const auto& [key, element] : value) {
      std::string text = Json::KeyText(key);
      JsonValue json = ToJson(element, Json::MapOfRecords<T> ? earlierAt(text) : nullptr);
      object.push_back({std::move(text), std::move(json)});
    }
    return JsonValue(std::move(object));
  } else {
    JsonValue::Array array;
    array.reserve(value.size());
    for (const auto& element : value) array.push_back(ToJson<std::ranges::range_value_t<T>>(element));
    return JsonValue(std::move(array));
  }
}

// True only when ToJson writes `a` and `b` alike, given the same `earlier`: without building either. It may answer
// false of two that would be written alike, such as two unordered sets that hold the same.
template <class T>
bool SameJson(const T& a, const T& b) {
  if constexpr (std::derived_from<T, JsonValue> || std::same_as<T, bool> || std::same_as<T, std::string> ||
                std::integral<T> || std::is_enum_v<T> || std::same_as<T, DateTime>) {
    return a == b;
  } else if constexpr (std::floating_point<T>) {
    // Bit for bit: 0 and -0 are equal numbers, and are written apart.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  } else if constexpr (Json::Optional<T>) {
    return a.has_value() == b.has_value() && (!a || SameJson(*a, *b));
  } else if constexpr (Record<T>) {
    bool isSame = true;
    a.ApplyFields(
        [&](const auto&... inA) { b.ApplyFields([&](const auto&... inB) { isSame = (SameJson(inA, inB) && ...); }); });
    return isSame;
  } else if constexpr (Json::Map<T>) {
    return std::ranges::equal(
        a, b, [](const auto& x, const auto& y) { return x.first == y.first && SameJson(x.second, y.second); });
  } else {
    return std::ranges::equal(
        a, b, [](const auto& x, const auto& y) { return SameJson<std::ranges::range_value_t<T>>(x, y); });
  }
}

namespace Json {

// How a reader takes a member that is not there, or a null where a value should be.
enum class Reading {
  // Keeps the default: a record of the archive takes a field that a later version added so.
  KeepingDefaults,
  // Refuses it, at every depth, but for a member that the record owning it names in `kMayBeMissing`, an optional, and
  // a real number, which a number that JSON cannot hold is written as. For what the game always writes whole, such as
  // a share of the stored life.
  Whole,
};

// A member that some version of the record left out, which a whole reading takes as its default.
template <class T>
constexpr bool MayBeMissing(std::string_view name) {
  if constexpr (requires { T::kMayBeMissing; }) {
    return std::ranges::find(T::kMayBeMissing, name) != T::kMayBeMissing.end();
  } else {
    return false;
  }
}

}  // namespace Json

template <class T>
T FromJson(const JsonValue& json, Json::Reading reading = Json::Reading::KeepingDefaults);

// A field that is missing or null keeps its value, unless the reading is whole. A value of the wrong kind throws
// JsonError, which names the field.
template <class T>
void ReadJson(const JsonValue& json, T& value, Json::Reading reading = Json::Reading::KeepingDefaults) {
  if constexpr (!std::derived_from<T, JsonValue>) {
    if (const std::string* text = json.VerbatimText()) return ReadJson(Json::ParseAs<T>(*text), value, reading);
  }
  if constexpr (std::derived_from<T, JsonValue>) {
    value = json;
  } else if constexpr (Json::Optional<T>) {
    value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json, reading));
  } else if (json.IsNull()) {
    if (reading == Json::Reading::Whole && !std::floating_point<T>) throw JsonError("null where a value belongs");
    return;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (std::integral<T>) {
    value = Saturate<T>(json.AsInteger());
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::floating_point<T>) {
    // As a whole number does, one that the field cannot hold sticks at its limit.
    value = static_cast<T>(
        std::clamp<double>(json.AsReal(), std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
  } else if constexpr (std::same_as<T, DateTime>) {
    const std::optional<DateTime> time = DateTime::TryParse(json.AsString());
    if (!time) throw JsonError("expected a date and time");
    value = *time;
  } else if constexpr (Record<T>) {
    json.AsObject();
    ForEachField(value, [&](std::string_view name, auto& field) {
      try {
        if (const JsonValue* member = json.Find(name)) {
          ReadJson(*member, field, reading);
        } else if (reading == Json::Reading::Whole && !Json::MayBeMissing<T>(name)) {
          throw JsonError("missing");
        }
      } catch (const JsonError& error) {
        Json::FailIn(name, error);
      }
    });
  } else if constexpr (Json::Map<T>) {
    value.clear();
    for (const auto& [key, element] : json.AsObject()) {
      ReadJson(element, value[Json::KeyFrom<typename T::key_type>(key)], reading);
    }
  } else if constexpr (requires { value.clear(); }) {
    value.clear();
    for (const JsonValue& element : json.AsArray())
      value.insert(value.end(), FromJson<typename T::value_type>(element, reading));
  } else {
    const JsonValue::Array& array = json.AsArray();
    if (reading == Json::Reading::Whole && array.size() != value.size())
      throw JsonError("expected a list of " + std::to_string(value.size()));
    for (size_t i = 0; i < value.size() && i < array.size(); ++i) ReadJson(array[i], value[i], reading);
  }
}

template <class T>
T FromJson(const JsonValue& json, Json::Reading reading) {
  T value{};
  ReadJson(json, value, reading);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(JsonValue::Parse(text));
}

}  // namespace Tavix
