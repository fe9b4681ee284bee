// Writes archives on a thread of its own, so that a slow disk never holds up a frame.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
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
    // Of the submission that was written. Every one before it is then on the disk too, or was passed over for it.
    std::uint64_t number = 0;
  };

  explicit ArchiveWriter(ArchiveFiles files);
  // Finishes what was submitted, unless the process is being killed: then a write that has not begun never does, and
  // one in progress ends where the disk leaves it.
  ~ArchiveWriter();

  // Replaces a state that is still waiting: only the newest is worth writing. Gives the submission's number, counted
  // from 1.
  std::uint64_t Submit(ArchiveRecords records);
  // Waits for what is waiting and the write in progress.
  void WaitUntilIdle();
  // The same, for `most` at longest: false when the write still goes on then.
  bool WaitUntilIdle(std::chrono::milliseconds most);
  // How the latest write ended; nothing when none has ended since the last call.
  std::optional<Outcome> TakeOutcome();

 private:
  void Work();
  Outcome Write(ArchiveRecords records);

  ArchiveFiles files_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<ArchiveRecords> waiting_;
  std::uint64_t submitted_ = 0;
  std::optional<Outcome> outcome_;
  bool writing_ = false;
  bool stopping_ = false;
  bool abandons_ = false;
  std::thread thread_;
};

}  // namespace Tavix
