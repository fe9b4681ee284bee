#include "storage/storage_manager.h"

#include "engine/core/frame_loop.h"
#include "engine/core/frame_time.h"
#include "engine/core/runtime.h"
#include "storage/archive/archive_writer.h"
#include "storage/archive/folder_lock.h"

namespace Tavix::StorageManager {
namespace {

constexpr double kRetrySeconds = 5;
// A disk that has not answered by then is left to finish on its own, so that no frame and no quit hangs on it.
constexpr std::chrono::seconds kMostFlushWait(5);

struct Archive {
  std::optional<FolderLock> lock;
  std::optional<ArchiveWriter> writer;
  Delegate<bool()> isUnsettled;
  Event<const std::string&> onWriteFailed;
  Event<> beforeWrite;
  bool requested = false;
  bool failing = false;
  std::optional<double> retryAt;
};

void CheckLastWrite(Archive& archive) {
  const auto outcome = archive.writer->TakeOutcome();
  if (!outcome) return;
  const bool wasFailing = std::exchange(archive.failing, !outcome->saved);
  archive.retryAt = archive.failing ? std::optional(Time::Real() + kRetrySeconds) : std::nullopt;
  if (!archive.failing || wasFailing) return;
  Log::Warning("The game could not be saved: {}", outcome->error);
  archive.onWriteFailed.InvokeGuarded(outcome->error);
}

void WriteIfRequested(Archive& archive) {
  if (!archive.requested || archive.isUnsettled()) return;
  archive.requested = false;
  archive.retryAt.reset();
  archive.writer->Submit(Global<RecordStore>().Encode());
}

void OnEndOfFrame() {
  Archive& archive = Global<Archive>();
  archive.beforeWrite.InvokeGuarded();
  CheckLastWrite(archive);
  if (archive.retryAt && Time::Real() >= *archive.retryAt) archive.requested = true;
  WriteIfRequested(archive);
}

// With stepped frames a write reaches the disk in the frame after the one that asked for it, and a kill between the two
// loses it, as a real kill may.
void LandTheLastWrite() {
  Global<Archive>().writer->WaitUntilIdle();
}

void FlushIf(bool leaving) {
  if (leaving) Flush();
}

}  // namespace

ArchiveStatus Open(const std::filesystem::path& folder, const std::string& password, std::shared_ptr<FileSystem> disk) {
  Archive& archive = Global<Archive>();
  archive.lock.emplace(folder);
  ArchiveFiles files(folder, password, disk ? std::move(disk) : std::make_shared<FileSystem>());
  auto [status, records] = files.Load();
  Global<RecordStore>().Load(std::move(records));
  archive.writer.emplace(std::move(files));
  if (Application::IsStepped()) {
    archive.writer->HoldEachWrite();
    FrameLoop::AddHook(Phase::FrameStart, &LandTheLastWrite);
  }

  FrameLoop::AddHook(Phase::Cleanup, &OnEndOfFrame);
  Application::OnQuit().Add(&Flush);
  Application::OnPause().Add(&FlushIf);
  Application::OnFocus().Add([](bool focused) { FlushIf(!focused); });
  return status;
}

void SaveData(bool /*uploadNow*/) {
  Global<Archive>().requested = true;
}

void Flush() {
  Archive& archive = Global<Archive>();
  // A game that never got as far as its records must leave the folder as it found it.
  if (!archive.writer || !Global<RecordStore>().IsInUse()) return;
  archive.beforeWrite.InvokeGuarded();
  archive.requested = true;
  WriteIfRequested(archive);
  if (!archive.writer->WaitUntilIdle(kMostFlushWait))
    Log::Warning("The disk is slow; the game's save goes on meanwhile");
  CheckLastWrite(archive);
}

void HoldWritesWhile(Delegate<bool()> isUnsettled) {
  Global<Archive>().isUnsettled = std::move(isUnsettled);
}

Event<>& BeforeWrite() {
  return Global<Archive>().beforeWrite;
}

Event<const std::string&>& OnWriteFailed() {
  return Global<Archive>().onWriteFailed;
}

}  // namespace Tavix::StorageManager
