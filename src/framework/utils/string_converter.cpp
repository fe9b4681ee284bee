/*
 * Turns bool, Rect and string values into text and back through one stateless converter object per
 * type. The converters are private to this unit and are reached through the Get specialisations,
 * which hand out their addresses. A failed read comes back as an empty optional, while reading a
 * string cannot fail.
 */
#include "framework/utils/string_converter.h"

#include <array>

#include "engine/format/parse.h"
#include "engine/format/pattern.h"
#include "engine/format/text.h"

namespace Tavix {
namespace {

struct BooleanStringConverter : StringConverter<bool> {
  std::string ConvertToString(const bool& value) const override { return value ? "True" : "False"; }
  std::optional<bool> TryConvert(std::string_view text) const override { return TryParse<bool>(text); }
};

struct RectStringConverter : StringConverter<Rect> {
  std::string ConvertToString(const Rect& rect) const override {
    return FormatPattern("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", rect.min.x, rect.min.y, rect.Width(),
                         rect.Height());
  }

  std::optional<Rect> TryConvert(std::string_view text) const override {
    const auto pieces = Split(text, ',');
    std::array<float, 4> numbers{};
    // All four numbers must be present and parse. The size check keeps a short list from being
    // read past its end, and pieces after the fourth are ignored.
    for (size_t i = 0; i < numbers.size(); ++i) {
      const auto number = i < pieces.size() ? TryParse<float>(pieces[i]) : std::nullopt;
      if (!number) return std::nullopt;
      numbers[i] = *number;
    }
    // The text gives a size but Rect holds two corners: "1,2,3,4" becomes (1, 2) to (4, 6).
    const auto [x, y, width, height] = numbers;
    return Rect{{x, y}, {x + width, y + height}};
  }
};

struct StringStringConverter : StringConverter<std::string> {
  std::string ConvertToString(const std::string& value) const override { return value; }
  std::optional<std::string> TryConvert(std::string_view text) const override { return std::string(text); }
};

const BooleanStringConverter kBooleanConverter;
const RectStringConverter kRectConverter;
const StringStringConverter kStringConverter;

}  // namespace

template <>
const StringConverter<bool>* StringConverter<bool>::Get() {
  return &kBooleanConverter;
}

template <>
const StringConverter<Rect>* StringConverter<Rect>::Get() {
  return &kRectConverter;
}

template <>
const StringConverter<std::string>* StringConverter<std::string>::Get() {
  return &kStringConverter;
}

}  // namespace Tavix
