// Operations on text. Lengths and positions count characters; one outside the text throws std::out_of_range.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/format/parse.h"
#include "engine/format/text.h"
#include "framework/utils/bytes.h"

namespace Tavix::StringExtension {

// Wraps the text in the rich-text tag for a colour such as "#45FB83".
std::string Coloring(std::string_view text, std::string_view htmlStringRGBA);

bool IsNullOrEmptyOrWhiteSpace(std::string_view text);

// Moves the first `count` characters to the end.
std::string Rotate(std::string_view text, int count);
std::string Reverse(std::string_view text);

// Up to the last occurrence of `end`, or to the end of the text when there is none from `startIndex` on.
std::string Substring(std::string_view text, int startIndex, std::string_view end, bool includeEnd);
std::string Substring(std::string_view text, std::string_view end, bool includeEnd);

// UTF-16, low byte first.
Bytes ToBytes(std::string_view text);
std::string ToUpperFirstLetter(std::string_view text);
std::string RemoveXMLTags(std::string_view text, char32_t tagStartChar = '<', char32_t tagEndChar = '>');

// Lower-case letters and digits from the shared random source; not for secrets.
std::string GenerateRandomString(int length, RandomGenerator& rng);

bool IsEmailAddress(std::string_view text);
// True when some word of the text is an address, with or without a scheme and a port.
bool IsValidIPv4(std::string_view text);
bool IsHTMLModel(std::string_view text);
bool IsValidUrlWithOptionalParams(std::string_view text);

void SystemCopy(const std::string& text);
std::string SystemPaste();

// Reads a number, a name in any letter case, or several names joined by commas, whose values are combined.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
  using Number = std::underlying_type_t<E>;
  if (const auto number = TryParse<std::int64_t>(text)) {
    return std::in_range<Number>(*number) ? std::optional(static_cast<E>(*number)) : std::nullopt;
  }
  Number combined = 0;
  for (const std::string& name : Split(text, ',')) {
    const auto entries = EnumEntries<E>();
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return EqualsIgnoreCase(entry.name, Trim(name)); });
    if (found == entries.end()) return std::nullopt;
    combined |= static_cast<Number>(found->value);
  }
  return static_cast<E>(combined);
}

}  // namespace Tavix::StringExtension
