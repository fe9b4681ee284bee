// The mall's days begin at local midnight.
#pragma once

#include "framework/utils/time_util.h"
#include "game/namespace.h"

namespace Game {

// The start of the local day that lies `daysLater` days after that of `unixTime`.
inline double LocalMidnight(double unixTime, int daysLater = 0) {
  return TimeUtil::ToUnixTime(TimeUtil::ToZeroOfTheDay(TimeUtil::ToLocalDateTime(unixTime)).AddDays(daysLater));
}

// Where a card or pass ends once `days` are bought. One that is running loses nothing.
inline double ExtendedEnd(double endTime, int days) {
  return LocalMidnight(std::max(endTime, TimeUtil::CurrentUnixTime()), days);
}

}  // namespace Game
