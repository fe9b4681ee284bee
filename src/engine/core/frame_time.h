// The clocks of the frame loop. They move only when the loop steps, so a stepped run repeats exactly.
#pragma once

#include <cstdint>

namespace Engine {

// Game time follows the time scale; real time ignores it.
enum class Clock { Game, Real };

namespace Time {

// Seconds that the current frame covers.
float Delta(Clock clock = Clock::Game);
float UnscaledDelta();

// Seconds since the run began.
double Now(Clock clock);
double Game();
double Real();

float Scale();
void SetScale(float scale);

inline constexpr float kFixedDelta = 0.02F;

int64_t FrameCount();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Begins the next frame. Only the frame loop calls this.
void Advance(double realSeconds);

}  // namespace Time
}  // namespace Engine
