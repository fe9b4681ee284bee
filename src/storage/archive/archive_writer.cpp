/*
 * Passes archives to one worker thread through a single slot, waiting_. Submit fills the slot,
 * Work empties it and writes with the mutex released, and outcome_ carries the result back.
 * changed_ announces both new work and finished writes, so each waiter tests its own condition.
 */
#include "storage/archive/archive_writer.h"

#include <utility>

#include "engine/core/kill.h"

namespace Tavix {

// thread_ is declared last, so the mutex and the flags exist before Work first touches them.
ArchiveWriter::ArchiveWriter(ArchiveFiles files) : files_(std::move(files)), thread_(&ArchiveWriter::Work, this) {}

ArchiveWriter::~ArchiveWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    abandons_ = Engine::Application::IsKilled();
  }
  changed_.notify_all();
  thread_.join();
}

std::uint64_t ArchiveWriter::Submit(ArchiveRecords records) {
  std::uint64_t number = 0;
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(records);
    number = ++submitted_;
  }
  changed_.notify_all();
  return number;
}

void ArchiveWriter::WaitUntilIdle() {
  while (!WaitUntilIdle(std::chrono::hours(1))) {
  }
}

bool ArchiveWriter::WaitUntilIdle(std::chrono::milliseconds most) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, most, [this] { return !waiting_ && !writing_; });
}

std::optional<ArchiveWriter::Outcome> ArchiveWriter::TakeOutcome() {
  const std::lock_guard lock(mutex_);
  return std::exchange(outcome_, std::nullopt);
}

void ArchiveWriter::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    // When stopping with a state still waiting, that state is written first and the next pass
    // returns.
    if (!waiting_ || abandons_) return;
    ArchiveRecords records = *std::exchange(waiting_, std::nullopt);
    // Read under the same lock that empties the slot, so the number fits the state: if 2 and 3
    // arrive during write 1, the next write takes 3.
    const std::uint64_t number = submitted_;
    writing_ = true;
    lock.unlock();
    Outcome outcome = Write(std::move(records));
    outcome.number = number;
    lock.lock();
    outcome_ = std::move(outcome);
    writing_ = false;
    changed_.notify_all();
  }
}

ArchiveWriter::Outcome ArchiveWriter::Write(ArchiveRecords records) {
  try {
    files_.Write(records);
    return {.saved = true};
  } catch (const std::exception& error) {
    // An exception leaving the thread would end the process, so it becomes an outcome.
    return {.error = error.what()};
  }
}

}  // namespace Tavix
