// The device's clock and time zone, which a test can replace.
#pragma once

#include <string>

#include "engine/calendar/time_zone.h"

namespace Engine::WallClock {

// Seconds since 1970, UTC.
double UnixTime();
// Seconds since the device started. Setting the device's clock does not move it, and it counts on while the device
// sleeps.
double Uptime();
// The name that the device gave its present boot: it changes when, and only when, the device restarts, and with it
// Uptime begins again. Empty where it cannot be known.
std::string BootId();

TimeZone Zone();
void SetZone(TimeZone zone);

// Detaches the clock from the system's: it reads `unixTime` now, and from here on advances with the frames. A second
// call is the player setting the device's clock.
void Simulate(double unixTime);
// Stands in for the device's boot: from now on BootId answers `bootId`, and Uptime goes on from `uptime` with the
// frames. Call it before Simulate.
void SimulateBoot(std::string bootId, double uptime);
// Lets time pass between two frames, as when the device sleeps.
void Jump(double seconds);

}  // namespace Engine::WallClock
