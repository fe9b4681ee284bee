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
  // Finishes what was submitted, unless the process is being killed: then a write that has not begun never does.
  ~ArchiveWriter();

  // Replaces a state that is still waiting: only the newest is worth writing.
  void Submit(JsonValue records);
  // Begins what is waiting, even when held, and waits for it.
  void WaitUntilIdle();
  // The same, for `most` at longest: false when the write still goes on then.
  bool WaitUntilIdle(std::chrono::milliseconds most);
  // From now on a write that is submitted waits for the next WaitUntilIdle, so that whether a kill finds it done does
  // not depend on how fast the worker was.
  void HoldEachWrite();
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
  bool isHeld_ = false;
  bool holdsEachWrite_ = false;
  bool stopping_ = false;
  bool abandons_ = false;
  std::thread thread_;
};

}  // namespace Tavix
