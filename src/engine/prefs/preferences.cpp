#include "engine/prefs/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/assets/regular_file.h"
#include "engine/assets/replace_file.h"
#include "engine/core/global.h"
#include "engine/core/kill.h"
#include "engine/core/runtime.h"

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

struct Store {
  // With no persistent folder the values last for the run. A file that cannot be used is set aside, and the device's
  // settings start from their defaults.
  Store() {
    if (Application::PersistentFolder().empty()) return;
    file = Application::PersistentFolder() / "preferences.json";
    Application::OnQuit().Add(&Save);
    try {
      const auto text = ReadRegularFile(file, kMostBytes);
      if (!text) return;
      values = Parsed(*text);
      if (values.is_object()) return;
    } catch (const std::exception&) {
    }
    Log::Warning("{} is damaged; the preferences start afresh", file.string());
    values = Json::object();
    Guard([this] { std::filesystem::rename(file, FreeDamagedName(file)); });
  }

  std::filesystem::path file;
  Json values = Json::object();
  bool changed = false;
};

template <class T>
T Get(const std::string& key, T fallback, bool (Json::*isOfKind)() const noexcept) {
  const Json& values = Global<Store>().values;
  const auto value = values.find(key);
  return value != values.end() && ((*value).*isOfKind)() ? value->get<T>() : fallback;
}

Json& ValuesToChange() {
  Global<Store>().changed = true;
  return Global<Store>().values;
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
  ValuesToChange()[key] = value;
}

void SetFloat(const std::string& key, float value) {
  ValuesToChange()[key] = value;
}

void SetString(const std::string& key, std::string value) {
  ValuesToChange()[key] = std::move(value);
}

void DeleteKey(const std::string& key) {
  ValuesToChange().erase(key);
}

void DeleteAll() {
  ValuesToChange().clear();
}

void Save() {
  Store& store = Global<Store>();
  if (!store.changed || store.file.empty() || Application::IsKilled()) return;
  store.changed =
      !Guard([&] { ReplaceFile(store.file, store.values.dump(-1, ' ', false, Json::error_handler_t::replace)); });
}

}  // namespace Engine::Preferences
