// The device's clock and time zone, which a test can replace.
#pragma once

#include "engine/calendar/time_zone.h"

namespace Engine::WallClock {

// Seconds since 1970, UTC.
double UnixTime();
// Seconds from some fixed moment. Setting the device's clock does not move it, and it counts on while the device
// sleeps.
double Uptime();

TimeZone Zone();
void SetZone(TimeZone zone);

// Detaches the clock from the system's: it reads `unixTime` now, and from here on advances with the frames. A second
// call is the player setting the device's clock.
void Simulate(double unixTime);
// Lets time pass between two frames, as when the device sleeps.
void Jump(double seconds);

}  // namespace Engine::WallClock
