// Writes archives on a thread of its own, so that a slow disk never holds up a frame.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "storage/archive/archive_files.h"

namespace Tavix {

class ArchiveWriter {
 public:
  struct Outcome {
    bool saved = false;
    std::string error;
  };

  explicit ArchiveWriter(ArchiveFiles files);
  // Finishes what was submitted.
  ~ArchiveWriter();

  // Replaces a state that is still waiting: only the newest is worth writing.
  void Submit(JsonValue records);
  void WaitUntilIdle();
  // False when the write still goes on after `most`.
  bool WaitUntilIdle(std::chrono::milliseconds most);
  // How the latest write ended; nothing when none has ended since the last call.
  std::optional<Outcome> TakeOutcome();

 private:
  void Work();
  Outcome Write(JsonValue records);

  ArchiveFiles files_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<JsonValue> waiting_;
  std::optional<Outcome> outcome_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Tavix
