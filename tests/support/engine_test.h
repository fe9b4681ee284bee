// The base fixture: a run of the engine on a stepped clock, in which an error that the test did not expect fails it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/harness/temporary_folder.h"

namespace Engine {

// Collects warnings and errors. On its end it fails the test for every error that was not taken.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  // Take the entries that contain `text` and answer how many there were: EXPECT_EQ(log.TakeErrors("no such"), 1).
  size_t TakeErrors(std::string_view text = {});
  size_t TakeWarnings(std::string_view text = {});

 private:
  size_t Take(std::vector<std::string>& entries, std::string_view text);

  std::mutex mutex_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  Log::Listener listener_;
};

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() { RestartEngine(); }

  // Tears the run down and begins another on the same persistent folder.
  void RestartEngine();

  static void Step(int frames = 1);
  static void StepSeconds(double seconds);

  LogWatch log;
  TemporaryFolder folder;
  std::optional<Runtime> runtime;
};

}  // namespace Engine
