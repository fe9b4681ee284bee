#include "framework/extension/big_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/format/number_format.h"
#include "engine/format/parse.h"
#include "engine/format/text.h"

namespace Tavix {

BigNumber::BigNumber(double mantissa, std::int64_t exponent) {
  if (mantissa == 0) return;
  mantissa_ = mantissa;
  if (!std::isfinite(mantissa)) return;
  const auto scientific = Split(fmt::format("{:.14e}", mantissa), 'e');
  constexpr std::int64_t kExponentLimit = std::numeric_limits<std::int64_t>::max() / 2;
  mantissa_ = Parse<double>(scientific[0]);
  exponent_ = std::clamp(exponent, -kExponentLimit, kExponentLimit) + Parse<int>(scientific[1]);
}

double BigNumber::MantissaTimesTenTo(int places) const {
  return TryParse<double>(fmt::format("{}e{}", mantissa_, places)).value_or(mantissa_ * std::pow(10.0, places));
}

std::string BigNumber::ToString() const {
  if (exponent_ >= std::numeric_limits<double>::max_exponent10) return fmt::format("{}E+{}", mantissa_, exponent_);
  return exponent_ < -1 ? "0" : FormatNumber(MantissaTimesTenTo(static_cast<int>(exponent_)), "F0");
}

}  // namespace Tavix
