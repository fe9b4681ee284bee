/*
 * Turns seconds into ticks by way of whole milliseconds, once the range is checked.
 */
#include "engine/calendar/time_span.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kTenThousandYears = 10'000 * 366 * 86'400.0;
  // Written as a negation so that NaN, which fails the comparison, throws too.
  if (!(std::abs(seconds) <= kTenThousandYears)) throw std::out_of_range("The time span is too long");
  return {std::llround(seconds * 1000) * kTicksPerMillisecond};
}

}  // namespace Engine
