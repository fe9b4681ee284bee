/*
 * Turns numbers into text by way of their decimal digits. FormatNumber reduces a value to a
 * Decimal, LayoutOf reads the format into a Layout, and Write rounds the digits and puts in
 * separators, sign and per cent sign. Plain and hexadecimal forms, NaN and the infinities leave
 * before that path. AsStandard looks at the first character, so an empty format has to be dealt
 * with before it is called.
 */
#include "engine/format/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/format/parse.h"
#include "engine/format/text.h"

namespace Engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxPrecision = 99;

// A number in base ten: the first `point` digits stand before the decimal point.
struct Decimal {
  bool negative = false;
  std::string digits;
  // Can be negative or lie past the last digit: 0.004 has the digits 4000... and the point -2.
  int point = 0;
};

struct Layout {
  int minWholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  bool percent = false;
};

// A letter and an optional precision, such as "F2".
struct StandardFormat {
  char letter;
  std::optional<int> precision;
};

[[noreturn]] void Reject(std::string_view format) {
  throw FormatError(fmt::format("'{}' is not a format for this number", format));
}

// A leading letter makes a standard format, and anything else is left to PictureLayout. Which
// letters are allowed is for the callers to decide. A lone letter has no precision, while an
// unreadable one, as in "F2x", is refused.
std::optional<StandardFormat> AsStandard(std::string_view format) {
  const char letter = ToAsciiUpper(format.front());
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  const auto precision = TryParse<int>(format.substr(1));
  if (format.size() > 1 && (!precision || *precision < 0 || *precision > kMaxPrecision)) Reject(format);
  return StandardFormat{letter, precision};
}

// "#,##0.0#" gives one whole digit at least, one to two decimals, and groups, so 1234.5 becomes
// 1,234.5. A # before the point changes nothing.
Layout PictureLayout(std::string_view picture) {
  if (picture.find_first_not_of("0#,.%") != std::string_view::npos) Reject(picture);
  const auto whole = picture.substr(0, picture.find('.'));
  const auto fraction = picture.substr(whole.size());
  const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };
  return {.minWholeDigits = count(whole, '0'),
          .minDecimals = count(fraction, '0'),
          .maxDecimals = count(fraction, '0') + count(fraction, '#'),
          .grouped = count(whole, ',') > 0,
          .percent = picture.ends_with('%')};
}

Layout LayoutOf(std::string_view format) {
  const auto standard = AsStandard(format);
  if (!standard) return PictureLayout(format);
  const char letter = standard->letter;
  if (letter != 'F' && letter != 'N' && letter != 'P') Reject(format);
  const int decimals = standard->precision.value_or(kDefaultDecimals);
  return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter != 'F', .percent = letter == 'P'};
}

// Leaves exactly `decimals` digits after the point, and at least one before it.
void Round(Decimal& number, int decimals) {
  // With the padding, `point` is at least 1 even for small numbers: a point of -2 takes three
  // zeros and becomes 1.
  const int padding = 1 + std::max(0, -number.point);  // The first zero takes a carry.
  number.digits.insert(0, padding, '0');
  number.point += padding;
  const std::size_t kept = number.point + decimals;
  // 9.995 at two decimals: the digits are now 09995..., the point 2 and `kept` 4. The digit 5
  // carries, 0999 turns into 1000, and the text reads 10.00.
  bool carry = kept < number.digits.size() && number.digits[kept] >= '5';
  number.digits.resize(kept, '0');
  for (auto digit = number.digits.rbegin(); carry; ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
}

std::string Write(Decimal number, const Layout& layout) {
  // Multiplies by 100 without arithmetic, and before rounding: 0.345 as "P0" gives 35%.
  if (layout.percent) number.point += 2;
  Round(number, layout.maxDecimals);
  const bool zero = number.digits.find_first_not_of('0') == std::string::npos;

  std::string text = number.digits.substr(0, number.point);
  // A whole part of zeros only is emptied here, and the next line pads it again to the least
  // number of digits.
  text.erase(0, text.find_first_not_of('0'));
  text = fmt::format("{:0>{}}", text, layout.minWholeDigits);
  // Goes from the right, so an insertion does not shift the places still to come: 1234567 gets its
  // commas at 4 and then at 1. Padding zeros are grouped too.
  for (auto at = std::ssize(text) - 3; layout.grouped && at > 0; at -= 3) text.insert(at, ",");

  std::string fraction = number.digits.substr(number.point);
  while (std::ssize(fraction) > layout.minDecimals && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  // What rounds to zero loses its minus: -0.001 as "F2" is 0.00.
  return (number.negative && !zero ? "-" : "") + text + (layout.percent ? "%" : "");
}

std::string FormatReal(double value, int significantDigits, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Zero is written by hand because a negative zero would print as -0.
  if (format.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
  // The scientific form yields digits and point: the float 1234.5 is 1.234500e+03, so the digits
  // are 1234500 and the point is 3 + 1. Rounding these digits rather than the binary value makes
  // the double 1.005 come out as 1.01 with "F2".
  const auto scientific = Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
  return Write({value < 0, ReplaceAll(scientific[0], ".", ""), Parse<int>(scientific[1]) + 1}, LayoutOf(format));
}

}  // namespace

std::string FormatNumber(float value, std::string_view format) {
  return FormatReal(value, kFloatDigits, format);
}

std::string FormatNumber(double value, std::string_view format) {
  return FormatReal(value, kDoubleDigits, format);
}

std::string FormatNumber(std::int64_t value, std::string_view format) {
  std::string digits = fmt::to_string(value);
  if (format.empty()) return digits;
  // The sign is cut from the text rather than the value negated, since the lowest 64-bit value has
  // no positive counterpart.
  if (value < 0) digits.erase(0, 1);
  const Decimal number{value < 0, digits, static_cast<int>(digits.size())};

  const auto standard = AsStandard(format);
  const int width = standard ? std::max(1, standard->precision.value_or(1)) : 1;
  if (standard && standard->letter == 'D') return Write(number, {.minWholeDigits = width});
  // A negative value shows its 64-bit two's complement: -1 gives sixteen f's.
  if (format.front() == 'x') return fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), width);
  if (format.front() == 'X') return fmt::format("{:0{}X}", static_cast<std::uint64_t>(value), width);
  return Write(number, LayoutOf(format));
}

}  // namespace Engine
