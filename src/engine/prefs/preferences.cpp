#include "engine/prefs/preferences.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/kill.h"
#include "engine/core/runtime.h"
#include "engine/fs/regular_file.h"
#include "engine/fs/replace_file.h"

namespace Engine::Preferences {
namespace {

using Json = nlohmann::json;

// A few settings of a device fill a few hundred bytes, one level deep.
constexpr std::size_t kMostBytes = std::size_t{1} << 20;
constexpr int kMostDepth = 32;

struct TooDeep : std::runtime_error {
  TooDeep() : std::runtime_error("nested too deeply") {}
};

Json Parsed(const std::string& text) {
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMostDepth) throw TooDeep();
    return true;
  });
}

// The shortest text that reads back as the same real number. The library spells 1e9 as 1000000000.0, and a file read
// and written back must not grow: it would pass the bound that the next start reads within.
std::string ShortestReal(double value) {
  std::string best = Json(value).dump();
  if (!std::isfinite(value)) return best;
  std::array<char, 64> buffer{};
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific).ptr;
  // "-1.25e+09": the sign, the significant digits and the power of ten of the first digit.
  const std::string_view scientific(buffer.data(), end);
  const std::size_t e = scientific.find('e');
  const std::string_view sign = scientific.starts_with('-') ? "-" : "";
  std::string digits(scientific.substr(sign.size(), e - sign.size()));
  std::erase(digits, '.');
  const int power = std::stoi(std::string(scientific.substr(e + 1)));
  const auto readsBack = [value](const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    return json.is_number_float() && json.get<double>() == value;
  };
  const auto consider = [&](std::string text) {
    if (text.size() < best.size() && readsBack(text)) best = std::move(text);
  };
  // The point after each of the digits in turn, the power of ten making up the rest.
  for (std::size_t point = 1; point <= digits.size(); ++point) {
    const std::string fraction = point < digits.size() ? "." + digits.substr(point) : "";
    consider(fmt::format("{}{}{}e{}", sign, digits.substr(0, point), fraction, power - static_cast<int>(point - 1)));
  }
  // A whole number too large for an integer reads as a real one without a point.
  if (power >= static_cast<int>(digits.size()) - 1) {
    consider(
        fmt::format("{}{}{}", sign, digits, std::string(static_cast<std::size_t>(power) + 1 - digits.size(), '0')));
  }
  return best;
}

void WriteJson(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::number_float:
      out += ShortestReal(value.get<double>());
      return;
    case Json::value_t::array: {
      const char* separator = "";
      out += '[';
      for (const Json& element : value) {
        out += std::exchange(separator, ",");
        WriteJson(element, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::object: {
      const char* separator = "";
      out += '{';
      for (const auto& [key, element] : value.items()) {
        out += std::exchange(separator, ",");
        WriteJson(Json(key), out);
        out += ':';
        WriteJson(element, out);
      }
      out += '}';
      return;
    }
    default:
      out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

std::string Written(const Json& values) {
  std::string text;
  WriteJson(values, text);
  return text;
}

// Whether the disk may be changed, and read, for the preferences in this run.
struct Access {
  bool isHeld = false;
  bool isInMemory = false;
};

struct Store {
  // With no persistent folder the values last for the run. A file that cannot be used is set aside, and the device's
  // settings start from their defaults.
  Store() {
    if (Application::PersistentFolder().empty() || Global<Access>().isInMemory) return;
    file = Application::PersistentFolder() / "preferences.json";
    Application::OnQuit().Add(&Save);
    try {
      const auto text = ReadRegularFile(file, kMostBytes);
      if (!text) return;
      values = Parsed(*text);
      if (values.is_object()) return;
    } catch (const UnusableFileError&) {
    } catch (const std::system_error& error) {
      // It may be perfectly good, or the folder may be no folder: it is neither set aside nor written over.
      Log::Warning("The preferences cannot be read, and last for this run only: {}", error.what());
      file.clear();
      return;
    } catch (const std::exception&) {
    }
    Log::Warning("{} is damaged; the preferences start afresh", file.string());
    values = Json::object();
    isDamaged = true;
    SetAsideIfAllowed();
  }

  void SetAsideIfAllowed() {
    if (!isDamaged || Global<Access>().isHeld) return;
    isDamaged = false;
    Guard([this] { SetAside(file); });
  }

  std::filesystem::path file;
  Json values = Json::object();
  bool changed = false;
  bool isDamaged = false;  // and not yet set aside
};

using IsOfKind = bool (Json::*)() const noexcept;

// The stored value of a key if it is of the kind, or nullptr.
const Json* Stored(const std::string& key, IsOfKind isOfKind) {
  const Json& values = Global<Store>().values;
  const auto value = values.find(key);
  return value != values.end() && ((*value).*isOfKind)() ? &*value : nullptr;
}

// What is stored, as a T; none for a number that a T cannot hold, as a file written by hand or by another program may
// have, which would otherwise be cut to another number or, for a float, be undefined.
template <class T>
std::optional<T> Read(const Json& value) {
  if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<uint64_t>();
      if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
      return static_cast<T>(number);
    }
    const auto number = value.get<int64_t>();
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(number);
  } else if constexpr (std::is_floating_point_v<T>) {
    const auto number = value.get<double>();
    if (!(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(number);
  } else {
    return value.get<T>();
  }
}

template <class T>
T Get(const std::string& key, T fallback, IsOfKind isOfKind) {
  const Json* value = Stored(key, isOfKind);
  return value ? Read<T>(*value).value_or(std::move(fallback)) : fallback;
}

Json& ValuesToChange() {
  Global<Store>().changed = true;
  return Global<Store>().values;
}

// A value that reads back as it is already is left as it stands, so that a quit after a start that changed nothing
// writes no file.
template <class T>
void Put(const std::string& key, T value, IsOfKind isOfKind) {
  if (const Json* stored = Stored(key, isOfKind); stored && Read<T>(*stored) == value) return;
  ValuesToChange()[key] = std::move(value);
}

}  // namespace

bool HasKey(const std::string& key) {
  return Global<Store>().values.contains(key);
}

int GetInt(const std::string& key, int fallback) {
  return Get(key, fallback, &Json::is_number_integer);
}

float GetFloat(const std::string& key, float fallback) {
  return Get(key, fallback, &Json::is_number_float);
}

std::string GetString(const std::string& key, std::string fallback) {
  return Get(key, std::move(fallback), &Json::is_string);
}

void SetInt(const std::string& key, int value) {
  Put(key, value, &Json::is_number_integer);
}

void SetFloat(const std::string& key, float value) {
  Put(key, value, &Json::is_number_float);
}

void SetString(const std::string& key, std::string value) {
  Put(key, std::move(value), &Json::is_string);
}

void DeleteKey(const std::string& key) {
  if (HasKey(key)) ValuesToChange().erase(key);
}

void DeleteAll() {
  if (!Global<Store>().values.empty()) ValuesToChange().clear();
}

void Save() {
  Store& store = Global<Store>();
  if (!store.changed || store.file.empty() || Application::IsKilled() || Global<Access>().isHeld) return;
  store.changed = !Guard([&] { ReplaceFile(store.file, Written(store.values)); });
}

void Hold() {
  Global<Access>().isHeld = true;
}

void Release() {
  if (Global<Access>().isInMemory) return;
  Global<Access>().isHeld = false;
  if (Store* store = ExistingGlobal<Store>()) store->SetAsideIfAllowed();
}

void KeepInMemory() {
  Global<Access>() = {.isHeld = true, .isInMemory = true};
}

}  // namespace Engine::Preferences
