/*
 * Turns a byte count into a short text with a unit.
 */
#include "framework/utils/byte_util.h"

#include "engine/format/arithmetic.h"
#include "engine/format/number_format.h"

namespace Tavix::ByteUtil {

std::string ToHumanReadable(std::int64_t bytes) {
  constexpr double kUnitStep = 1024;
  auto value = static_cast<double>(bytes);
  std::size_t unit = 0;
  // 512 / 1024 = 0.5 rounds to the even 0, so 512 stays in Bytes. At the last unit the number just
  // grows.
  for (; unit + 1 < Units.size() && RoundHalfToEven(value / kUnitStep) >= 1; ++unit) value /= kUnitStep;
  return FormatNumber(value, "n1").append(Units[unit]);
}

}  // namespace Tavix::ByteUtil
