/*
 * Parses a whole text or gives nothing. TryParse trims the blanks, then compares the words for
 * bool or hands the rest to ReadAll, after taking the group separators out for float and double.
 */
#include "engine/format/parse.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>

#include "engine/format/text.h"

namespace Engine {
namespace {

template <class T>
std::optional<T> ReadAll(std::string_view text) {
  // from_chars takes a minus but no plus. The plus of "+-5" stays, so that from_chars refuses it.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  // from_chars reads the range, so the view needs no terminator.
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Empty text, a number out of range and characters left over all end here.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// A separator counts only after a digit of the whole part.
std::string WithoutGroupSeparators(std::string_view text) {
  const auto fraction = text.find_first_of(".eE");
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "1,234.5" becomes 1234.5. The commas that stay, as in ",5", "1,,2" or "1.5,0", make ReadAll
    // fail. The size of the groups is not checked.
    const bool separator = text[i] == ',' && i > 0 && i < fraction && IsAsciiDigit(text[i - 1]);
    if (!separator) plain += text[i];
  }
  return plain;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  if constexpr (std::same_as<T, bool>) {
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
  } else if constexpr (std::floating_point<T>) {
    const auto value = ReadAll<T>(WithoutGroupSeparators(text));
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
  } else {
    return ReadAll<T>(text);
  }
}

// The template's body is seen only here, so a further type needs its own line to link.
template std::optional<bool> TryParse(std::string_view);
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace Engine
