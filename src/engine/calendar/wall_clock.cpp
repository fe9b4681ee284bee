#include "engine/calendar/wall_clock.h"

#include <algorithm>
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
  std::optional<std::vector<std::string>> zoneNames;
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
  if (!zone) zone = TimeZone::OfDevice();
  return *zone;
}

void SetZone(TimeZone zone) {
  Global<State>().zone = zone;
}

std::optional<TimeZone> FindZone(std::string_view name) {
  const auto& names = Global<State>().zoneNames;
  if (names && std::ranges::find(*names, name) == names->end()) return std::nullopt;
  try {
    return TimeZone::Named(name);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void Simulate(double unixTime) {
  Global<State>().unixTimeAtZeroUptime = unixTime - Uptime();
}

void SimulateBoot(std::string bootId, double uptime) {
  State& state = Global<State>();
  state.bootId = std::move(bootId);
  state.uptimeAtStart = uptime - Time::Real() - state.jumped;
}

void SimulateZoneDatabase(std::optional<std::vector<std::string>> names) {
  Global<State>().zoneNames = std::move(names);
}

void Jump(double seconds) {
  Global<State>().jumped += seconds;
}

}  // namespace Engine::WallClock
