// The mall's days begin at local midnight.
#pragma once

#include "framework/utils/time_util.h"
#include "game/namespace.h"

namespace Game {

// The start of the local day that lies `daysLater` days after that of `unixTime`.
inline double LocalMidnight(double unixTime, int daysLater = 0) {
  return TimeUtil::ToUnixTime(TimeUtil::ToZeroOfTheDay(TimeUtil::ToLocalDateTime(unixTime)).AddDays(daysLater));
}

// Where a card or pass ends once `days` are bought. One that is running loses nothing. The game's time stops a year
// before the last day of the dates, so an end past that day's midnight would never come either, and stays there.
inline double ExtendedEnd(double endTime, int days) {
  const DateTime from =
      TimeUtil::ToZeroOfTheDay(TimeUtil::ToLocalDateTime(std::max(endTime, TimeUtil::CurrentUnixTime())));
  return TimeUtil::ToUnixTime(from.AddDays(std::min(days, (DateTime::MaxValue().Date() - from).Days())));
}

}  // namespace Game
