#include "engine/calendar/wall_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/runtime.h"

namespace Engine::WallClock {
namespace {

double ReadSystemClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The kernel names each boot with a random identifier.
std::string ReadBootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  if (!(file >> id)) return {};
  return id;
}

struct State {
  double jumped = 0;
  std::optional<double> unixTimeAtZeroUptime;
  std::optional<TimeZone> zone;
  std::optional<std::string> bootId;
  // The simulated boot's uptime when the run began.
  double uptimeAtStart = 0;
};

}  // namespace

double UnixTime() {
  State& state = Global<State>();
  if (!state.unixTimeAtZeroUptime && Application::IsStepped()) Simulate(ReadSystemClock(CLOCK_REALTIME) + state.jumped);
  return state.unixTimeAtZeroUptime ? *state.unixTimeAtZeroUptime + Uptime()
                                    : ReadSystemClock(CLOCK_REALTIME) + state.jumped;
}

double Uptime() {
  const State& state = Global<State>();
  return (Application::IsStepped() ? state.uptimeAtStart + Time::Real() : ReadSystemClock(CLOCK_BOOTTIME)) +
         state.jumped;
}

// A stepped run that simulates no boot has an uptime of its own, which belongs to no boot of the device.
std::string BootId() {
  std::optional<std::string>& id = Global<State>().bootId;
  if (!id) id = Application::IsStepped() ? std::string() : ReadBootId();
  return *id;
}

TimeZone Zone() {
  auto& zone = Global<State>().zone;
  if (!zone) zone = ReadDeviceZone().zone;
  return *zone;
}

void SetZone(TimeZone zone) {
  Global<State>().zone = zone;
}

ZoneFolder::Found FindZone(std::string_view name) {
  const ZoneSources& zones = Application::Zones();
  return ZoneFolder(zones.folder, zones.localtime).Find(name);
}

DeviceZone ReadDeviceZone() {
  // A clock outside the dates reads its zone at the nearest of them.
  const double seconds = std::clamp(UnixTime(), 0.0, (DateTime::MaxValue() - DateTime::UnixEpoch()).TotalSeconds());
  return Engine::ReadDeviceZone(Application::Zones(), DateTime::UnixEpoch().AddSeconds(std::trunc(seconds)));
}

void Simulate(double unixTime) {
  Global<State>().unixTimeAtZeroUptime = unixTime - Uptime();
}

void SimulateBoot(std::string bootId, double uptime) {
  State& state = Global<State>();
  state.bootId = std::move(bootId);
  state.uptimeAtStart = uptime - Time::Real() - state.jumped;
}

void Jump(double seconds) {
  Global<State>().jumped += seconds;
}

}  // namespace Engine::WallClock
