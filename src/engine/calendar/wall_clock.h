// The device's clock and time zone, which a test can replace.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/zone_folder.h"

namespace Engine::WallClock {

// Seconds since 1970, UTC.
double UnixTime();
// Seconds since the device started. Setting the device's clock does not move it, and it counts on while the device
// sleeps.
double Uptime();
// The name that the device gave its present boot: it changes when, and only when, the device restarts, and with it
// Uptime begins again. Empty where it cannot be known.
std::string BootId();

// The zone that the days turn in: the device's until SetZone.
TimeZone Zone();
void SetZone(TimeZone zone);
// The zone of that name in the device's time-zone database, checked whole.
ZoneFolder::Found FindZone(std::string_view name);
// The device's own zone as it stands now, read as the C library reads it.
DeviceZone ReadDeviceZone();

// Detaches the clock from the system's: it reads `unixTime` now, and from here on advances with the frames. A second
// call is the player setting the device's clock.
void Simulate(double unixTime);
// Stands in for the device's boot: from now on BootId answers `bootId`, and Uptime goes on from `uptime` with the
// frames. Call it before Simulate.
void SimulateBoot(std::string bootId, double uptime);
// Lets time pass between two frames, as when the device sleeps.
void Jump(double seconds);

}  // namespace Engine::WallClock
