// Text to a value and back, chosen by the value's type: bool, Rect or std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "framework/namespace.h"

namespace Tavix {

template <class T>
class StringConverter {
 public:
  // nullptr for a type that has no converter.
  static const StringConverter* Get() { return nullptr; }

  virtual ~StringConverter() = default;
  virtual std::string ConvertToString(const T& value) const = 0;
  virtual std::optional<T> TryConvert(std::string_view text) const = 0;
};

// "True" or "False", in any letter case.
template <>
const StringConverter<bool>* StringConverter<bool>::Get();
// Reads "x,y,width,height", but writes a form meant for people.
template <>
const StringConverter<Rect>* StringConverter<Rect>::Get();
template <>
const StringConverter<std::string>* StringConverter<std::string>::Get();

namespace StringConverterExtension {

template <class T>
std::optional<T> TryConvert(std::string_view self) {
  const auto* converter = StringConverter<T>::Get();
  return converter ? converter->TryConvert(self) : std::nullopt;
}

}  // namespace StringConverterExtension
}  // namespace Tavix
