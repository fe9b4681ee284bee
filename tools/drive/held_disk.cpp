/*
 * Puts a gate before another file system, so that the harness decides when a write begins and when
 * operations start to fail. Write waits in Pass until the flags let it go, while Read, Sync and
 * Rename only check for a kill. The flags share one mutex, which is released before the wrapped
 * disk is called, so a slow write does not block Stop, Open or Kill.
 */
#include "drive/held_disk.h"

#include <fcntl.h>

#include <system_error>
#include <thread>

#include "engine/fs/file_descriptor.h"

namespace Game {

void CachedDisk::Sync(const std::filesystem::path& path) {
  const Engine::FileDescriptor reached(path, O_RDONLY | O_NONBLOCK);
}

HeldDisk::HeldDisk(std::shared_ptr<Tavix::FileSystem> disk)
    : disk_(disk ? std::move(disk) : std::make_shared<Tavix::FileSystem>()) {}

std::optional<std::string> HeldDisk::Read(const std::filesystem::path& file) {
  ThrowIfKilled(file);
  return disk_->Read(file);
}

// A write of the archive begins with its new copy, so that is where it is held.
void HeldDisk::Write(const std::filesystem::path& file, std::string_view bytes) {
  Pass(file);
  std::function<void()> die;
  {
    const std::lock_guard lock(mutex_);
    die = die_;
  }
  if (die) {
    // Of 101 bytes, 50 are written before the call. Should `die` return, the whole copy is written
    // below.
    disk_->Write(file, bytes.substr(0, bytes.size() / 2));
    die();
  }
  disk_->Write(file, bytes);
}

void HeldDisk::Sync(const std::filesystem::path& path) {
  ThrowIfKilled(path);
  disk_->Sync(path);
}

void HeldDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  ThrowIfKilled(from);
  disk_->Rename(from, to);
}

void HeldDisk::Stop() {
  const std::lock_guard lock(mutex_);
  isStopped_ = true;
}

void HeldDisk::Answer() {
  {
    const std::lock_guard lock(mutex_);
    isStopped_ = false;
  }
  changed_.notify_all();
}

bool HeldDisk::IsStopped() const {
  const std::lock_guard lock(mutex_);
  return isStopped_;
}

void HeldDisk::Open(bool isOpen) {
  {
    const std::lock_guard lock(mutex_);
    isOpen_ = isOpen;
  }
  changed_.notify_all();
}

void HeldDisk::Kill() {
  {
    const std::lock_guard lock(mutex_);
    isKilled_ = true;
  }
  changed_.notify_all();
}

void HeldDisk::DieMidWrite(std::function<void()> die) {
  {
    const std::lock_guard lock(mutex_);
    if (!isStopped_) {
      die_ = std::move(die);
      // A moved-from function may still hold something, so it is emptied for the test below.
      die = nullptr;
    }
  }
  if (die) die();
  changed_.notify_all();
}

// Only the archive's worker is held: the frames wait for nothing.
void HeldDisk::Pass(const std::filesystem::path& file) {
  const bool isMain = std::this_thread::get_id() == mainThread_;
  std::unique_lock lock(mutex_);
  // A stop outweighs both Open and a pending `die_`, but a kill ends the wait even then.
  changed_.wait(lock, [&] { return isMain || isKilled_ || (!isStopped_ && (isOpen_ || die_)); });
  // ThrowIfKilled locks the same mutex, which is not recursive.
  lock.unlock();
  ThrowIfKilled(file);
}

void HeldDisk::ThrowIfKilled(const std::filesystem::path& file) const {
  const std::lock_guard lock(mutex_);
  if (isKilled_) {
    throw std::filesystem::filesystem_error("the process was killed", file,
                                            std::make_error_code(std::errc::operation_canceled));
  }
}

}  // namespace Game
