/*
 * Copies a pattern to the result and puts formatted arguments in place of its holes.
 * FormatPatternList finds the braces, Fill reads one hole and picks its argument, and TextOf turns
 * that into text. Fill reports a bad hole with nullopt, which becomes a FormatError naming the
 * whole pattern.
 */
#include "engine/format/pattern.h"

#include <fmt/format.h>

#include <optional>

#include "engine/format/number_format.h"
#include "engine/format/parse.h"
#include "engine/format/text.h"

namespace Engine {
namespace {

constexpr int kMaxWidth = 1000;

// A string ignores the format of its hole.
std::string TextOf(const std::string& text, std::string_view) {
  return text;
}
std::string TextOf(auto number, std::string_view format) {
  return FormatNumber(number, format);
}

// `hole` is what stands between the braces.
std::optional<std::string> Fill(std::string_view hole, std::span<const PatternArgument> arguments) {
  // The format is cut off first, so that the comma in "{0:#,##0}" is not taken for a width.
  const auto colon = hole.find(':');
  const auto format = colon == std::string_view::npos ? std::string_view() : hole.substr(colon + 1);
  const auto place = Split(hole.substr(0, colon), ',');
  // An index that cannot be read becomes -1 and fails the range check below.
  const int index = TryParse<int>(place[0]).value_or(-1);
  const auto width = place.size() == 1 ? 0 : TryParse<int>(place[1]);
  if (index < 0 || index >= std::ssize(arguments) || place.size() > 2) return std::nullopt;
  if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

  const auto text = std::visit([&](const auto& value) { return TextOf(value, format); }, arguments[index]);
  // A positive width aligns right and a negative one left: 3.14159 in "{0,5:F2}" gives one blank
  // and 3.14.
  return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatPatternList(std::string_view pattern, std::span<const PatternArgument> arguments) {
  std::string result;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      result += c;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      // Steps over the second brace as well, so "{{0}}" gives {0}.
      result += pattern[at++];
    } else {
      const auto close = pattern.find('}', at);
      const bool isHole = c == '{' && close != std::string_view::npos;
      const auto text = isHole ? Fill(pattern.substr(at + 1, close - at - 1), arguments) : std::nullopt;
      if (!text) throw FormatError(fmt::format("'{}' is not a pattern for {} values", pattern, arguments.size()));
      result += *text;
      // Goes on after the hole. The inserted text is not scanned, so braces in an argument stay as
      // they are.
      at = close;
    }
  }
  return result;
}

}  // namespace Engine
