// A number too large for a double: a mantissa times a power of ten.
#pragma once

#include <cstdint>
#include <string>

#include "framework/namespace.h"

namespace Tavix {

class BigNumber {
 public:
  BigNumber() = default;
  // Normalises, so that the mantissa is 0 or has a magnitude in [1, 10).
  explicit BigNumber(double mantissa, std::int64_t exponent = 0);

  double Mantissa() const { return mantissa_; }
  std::int64_t Exponent() const { return exponent_; }

  // The mantissa with its decimal point moved right, free of the error that multiplying would add.
  double MantissaTimesTenTo(int places) const;
  // Without decimals; as "1.5E+951" once the digits no longer fit a double.
  std::string ToString() const;

  bool operator==(const BigNumber&) const = default;

 private:
  double mantissa_ = 0;
  std::int64_t exponent_ = 0;
};

}  // namespace Tavix
