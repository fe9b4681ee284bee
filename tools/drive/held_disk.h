// Disks for the harness. The harness plays every start on a HeldDisk, which holds each write of the archive until the
// harness lets it through: with stepped frames a write lands at the start of the frame after the one that began it, so
// that whether a kill finds it done never depends on how fast the worker was. A kill fails every operation that has
// not reached the disk, as a real kill would.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "storage/archive/file_system.h"

namespace Game {

// The disk of a folder that lives only as long as the harness: what a write gives it stays in the system's cache, which
// a kill leaves whole, so a sync reaches the file, and fails as the game's would when it cannot, but waits for no
// device. Only a loss of power, which no test plays, would tell the two apart.
class CachedDisk : public Tavix::FileSystem {
 public:
  void Sync(const std::filesystem::path& path) override;
};

class HeldDisk : public Tavix::FileSystem {
 public:
  explicit HeldDisk(std::shared_ptr<Tavix::FileSystem> disk);

  std::optional<std::string> Read(const std::filesystem::path& file) override;
  void Write(const std::filesystem::path& file, std::string_view bytes) override;
  void Sync(const std::filesystem::path& path) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;

  // While stopped, the disk answers nothing, however long the game waits: no write is let through until Answer.
  void Stop();
  void Answer();
  bool IsStopped() const;
  // Lets a write through from now on, or again holds each at its beginning.
  void Open(bool isOpen);
  // Every operation from now on, and one that waits, fails without reaching the disk.
  void Kill();
  // For a kill of the process itself: the write that waits goes on, and `die` is called halfway through its new copy,
  // as a process is killed with its bytes on the way. A stopped disk lets nothing through, so then it is called at
  // once.
  void DieMidWrite(std::function<void()> die);

 private:
  // Waits until a write may begin.
  void Pass(const std::filesystem::path& file);
  void ThrowIfKilled(const std::filesystem::path& file) const;

  std::shared_ptr<Tavix::FileSystem> disk_;
  std::thread::id mainThread_ = std::this_thread::get_id();
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool isOpen_ = false;
  bool isStopped_ = false;
  bool isKilled_ = false;
  std::function<void()> die_;
};

}  // namespace Game
