// The identity of a C++ type as a value: a key for containers, buses, pools and registries.
#pragma once

#include <compare>
#include <functional>
#include <string_view>

namespace Engine {

class TypeId {
 public:
  constexpr TypeId() = default;

  // Works on a type that is only declared, and needs none of its definitions at link time.
  template <class T>
  static constexpr TypeId Of() {
    return TypeId(&kName<std::remove_cvref_t<T>>);
  }

  // "Game::MainView"
  constexpr std::string_view FullName() const { return name_ ? *name_ : std::string_view(); }

  // "MainView"
  constexpr std::string_view Name() const {
    const std::string_view full = FullName();
    const size_t scope = full.substr(0, full.find('<')).rfind("::");
    return scope == std::string_view::npos ? full : full.substr(scope + 2);
  }

  constexpr explicit operator bool() const { return name_ != nullptr; }
  constexpr bool operator==(const TypeId&) const = default;
  size_t Hash() const { return std::hash<const void*>()(name_); }

 private:
  constexpr explicit TypeId(const std::string_view* name) : name_(name) {}

  template <class T>
  static constexpr std::string_view Spell() {
    constexpr std::string_view kMarker = "T = ";
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find(kMarker) + kMarker.size();
    return signature.substr(start, signature.size() - start - 1);
  }

  template <class T>
  static constexpr std::string_view kName = Spell<T>();

  const std::string_view* name_ = nullptr;
};

}  // namespace Engine

template <>
struct std::hash<Engine::TypeId> {
  size_t operator()(Engine::TypeId type) const { return type.Hash(); }
};
