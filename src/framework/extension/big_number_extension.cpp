#include "framework/extension/big_number_extension.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/format/number_format.h"
#include "engine/format/parse.h"
#include "engine/format/text.h"

namespace Tavix::BigNumberExtension {
namespace {

constexpr int kDigitsPerUnit = 3;

// Unit i stands for 1000 to the power i + 1. After the four named ones come "aa" to "zz", "Aa" to "Zz", "AA" to "ZZ",
// and the same with three and four letters.
const std::vector<std::string>& Units() {
  static const auto kUnits = [] {
    std::vector<std::string> units = {"K", "M", "B", "T"};
    for (int length = 2; length <= 4; ++length) {
      for (int capitals = 0; capitals <= length; ++capitals) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
          units.push_back(std::string(capitals, ToAsciiUpper(letter)) + std::string(length - capitals, letter));
        }
      }
    }
    return units;
  }();
  return kUnits;
}

}  // namespace

std::string ToHumanReadable(const BigNumber& number) {
  const std::int64_t unit = number.Exponent() / kDigitsPerUnit - 1;
  if (unit < 0 || unit >= std::ssize(Units())) return number.ToString();
  const double scaled = number.MantissaTimesTenTo(static_cast<int>(number.Exponent() % kDigitsPerUnit));
  return FormatNumber(scaled, scaled == std::trunc(scaled) ? "F0" : "F2") + Units()[unit];
}

BigNumber ToBigNumber(std::string_view text) {
  text = Trim(text);
  std::string digits;
  std::string letters;
  for (const char c : text) {
    const bool leadingSign = (c == '-' || c == '+') && digits.empty() && letters.empty();
    (IsAsciiDigit(c) || c == '.' || leadingSign ? digits : letters) += c;
  }
  if (const auto unit = std::ranges::find(Units(), letters); unit != Units().end()) {
    return BigNumber(Parse<double>(digits), (unit - Units().begin() + 1) * kDigitsPerUnit);
  }
  try {
    return BigNumber(Parse<double>(text));
  } catch (const FormatError& error) {
    Log::Error("{} -> {}", text, error.what());
    return {};
  }
}

}  // namespace Tavix::BigNumberExtension
