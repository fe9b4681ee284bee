#include "engine/calendar/wall_clock.h"

#include <ctime>
#include <optional>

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

struct State {
  double jumped = 0;
  std::optional<double> unixTimeAtZeroUptime;
  std::optional<TimeZone> zone;
};

}  // namespace

double UnixTime() {
  State& state = Global<State>();
  if (!state.unixTimeAtZeroUptime && Application::IsStepped()) Simulate(ReadSystemClock(CLOCK_REALTIME) + state.jumped);
  return state.unixTimeAtZeroUptime ? *state.unixTimeAtZeroUptime + Uptime()
                                    : ReadSystemClock(CLOCK_REALTIME) + state.jumped;
}

double Uptime() {
  return (Application::IsStepped() ? Time::Real() : ReadSystemClock(CLOCK_BOOTTIME)) + Global<State>().jumped;
}

TimeZone Zone() {
  auto& zone = Global<State>().zone;
  if (!zone) zone = TimeZone::OfDevice();
  return *zone;
}

void SetZone(TimeZone zone) {
  Global<State>().zone = zone;
}

void Simulate(double unixTime) {
  Global<State>().unixTimeAtZeroUptime = unixTime - Uptime();
}

void Jump(double seconds) {
  Global<State>().jumped += seconds;
}

}  // namespace Engine::WallClock
