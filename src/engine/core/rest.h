// Whether the game is left alone. Once nobody has touched it for a while and nothing on the screen has moved but its
// endless loops, the game rests: the window steps its frames more slowly, and since the loops take their phase from
// the clock, each frame it draws is the one the full rate would draw at that moment. Whatever takes input or moves,
// other than an endless loop, says so here in the frame it happens, which ends the rest in that frame.
#pragma once

namespace Engine::Rest {

// How long the game must be left alone before it rests.
inline constexpr double kQuietSeconds = 5;
// The frames a second at rest, with and without the focus. Neither is ever above the target rate.
inline constexpr int kFrameRate = 30;
inline constexpr int kUnfocusedFrameRate = 10;

// Input came, a press is held, or something other than an endless loop moved or changed in this frame. Between
// frames, such as for a window's event, it counts for the next frame.
void NoteActivity();

// Whether the game rests after the frame that has just run.
bool IsResting();

// The frames a second at which to step after the frame that has just run.
int FrameRate(bool hasFocus);

namespace Detail {
// Only the frame loop calls this, at the end of each frame. Logs the moment a rest begins.
void EndFrame();
}  // namespace Detail

}  // namespace Engine::Rest
