/*
 * Keeps the run's clocks in one Global, so they begin at zero with every run. Advance moves game
 * time, real time and the frame count together, and the readers return what it last left, so
 * values agree throughout a frame. Only the scale and the target frame rate are set from outside.
 */
#include "engine/core/frame_time.h"

#include <algorithm>

#include "engine/core/global.h"

namespace Engine::Time {
namespace {

// After a stall the game's animations take one long step at most instead of leaping to their end.
constexpr double kLongestGameStep = 1.0 / 3;

struct Clocks {
  double game = 0;
  double real = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  int targetFrameRate = 60;
};

}  // namespace

float Delta(Clock clock) {
  return clock == Clock::Game ? Global<Clocks>().gameDelta : Global<Clocks>().realDelta;
}

float UnscaledDelta() {
  return Delta(Clock::Real);
}

double Now(Clock clock) {
  return clock == Clock::Game ? Game() : Real();
}

double Game() {
  return Global<Clocks>().game;
}

double Real() {
  return Global<Clocks>().real;
}

float Scale() {
  return Global<Clocks>().scale;
}

void SetScale(float scale) {
  // A negative scale becomes 0, at which game time stands still while real time and the frame
  // count go on.
  Global<Clocks>().scale = std::max(scale, 0.0F);
}

int64_t FrameCount() {
  return Global<Clocks>().frame;
}

int TargetFrameRate() {
  return Global<Clocks>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
  Global<Clocks>().targetFrameRate = std::max(framesPerSecond, 1);
}

void Advance(double realSeconds) {
  Clocks& clocks = Global<Clocks>();
  // The cap comes before the scale: a stall of 2 seconds at scale 0.5 moves game time by 1/3 *
  // 0.5, about 0.17 seconds, and real time by the full 2.
  const double gameSeconds = std::min(realSeconds, kLongestGameStep) * clocks.scale;
  clocks.realDelta = static_cast<float>(realSeconds);
  clocks.gameDelta = static_cast<float>(gameSeconds);
  // The totals add the doubles and not the rounded float deltas, so that rounding does not build
  // up over a run.
  clocks.real += realSeconds;
  clocks.game += gameSeconds;
  ++clocks.frame;
}

}  // namespace Engine::Time
