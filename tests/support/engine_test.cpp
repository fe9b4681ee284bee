/*
 * Steps the engine in fixed frames and gathers logged warnings and errors under a mutex, as
 * messages may come from other threads. Tests take the entries they expect; errors still left at
 * the end fail the test, leftover warnings do not.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/core/frame_loop.h"

namespace Engine {

LogWatch::LogWatch()
    : listener_([this](LogLevel level, std::string_view message) {
        const std::scoped_lock lock(mutex_);
        if (level != LogLevel::Info) (level == LogLevel::Warning ? warnings_ : errors_).emplace_back(message);
      }) {
  Log::SetConsoleLevel(LogLevel::Warning);
}

LogWatch::~LogWatch() {
  // The listener hears other threads until it is gone, after this.
  const std::scoped_lock lock(mutex_);
  for (const std::string& error : errors_) ADD_FAILURE() << "An unexpected error was logged: " << error;
}

size_t LogWatch::TakeErrors(std::string_view text) {
  return Take(errors_, text);
}

size_t LogWatch::TakeWarnings(std::string_view text) {
  return Take(warnings_, text);
}

size_t LogWatch::Take(std::vector<std::string>& entries, std::string_view text) {
  const std::scoped_lock lock(mutex_);
  // Empty text is found in every entry, so it takes them all.
  return std::erase_if(entries, [text](const std::string& entry) { return entry.find(text) != std::string::npos; });
}

void EngineTest::RestartEngine() {
  // emplace destroys the old runtime before it builds the next, so the two never overlap.
  runtime.emplace(RuntimeOptions{.seed = 1, .persistentFolder = folder.Path()});
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) FrameLoop::Step(kFrame);
}

void EngineTest::StepSeconds(double seconds) {
  // Rounds to the nearest frame: 0.51 seconds is 30.6 frames, so 31.
  Step(static_cast<int>(std::lround(seconds / kFrame)));
}

}  // namespace Engine
