// Large numbers as short texts: "1.50K", "12M", and after "T" the letter units "aa" to "ZZZZ".
#pragma once

#include <string_view>

#include "framework/extension/big_number.h"

namespace Tavix::BigNumberExtension {

std::string ToHumanReadable(const BigNumber& number);

// A bad number before a known unit throws FormatError. Any other bad text logs an error and gives zero.
BigNumber ToBigNumber(std::string_view text);

}  // namespace Tavix::BigNumberExtension
