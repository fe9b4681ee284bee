#include "storage/storage_manager.h"

#include "engine/core/frame_loop.h"
#include "engine/core/frame_time.h"
#include "engine/core/runtime.h"
#include "engine/core/wait.h"
#include "storage/archive/archive_writer.h"
#include "storage/archive/folder_lock.h"
#include "ui/core/count_redraws.h"
#include "ui/core/views.h"
#include "ui/dialogs/saving_view.h"

namespace Tavix::StorageManager {
namespace {

constexpr double kRetrySeconds = 5;
// A disk that has not answered by then is left to finish on its own, so that no frame and no quit hangs on it.
constexpr std::chrono::seconds kMostFlushWait(5);
// A write that lands sooner is not worth a word on the screen.
constexpr double kMomentSeconds = 0.3;

struct Archive {
  std::optional<FolderLock> lock;
  std::optional<ArchiveWriter> writer;
  Delegate<bool()> isUnsettled;
  Event<const std::string&> onWriteFailed;
  Event<> beforeWrite;
  bool requested = false;
  bool failing = false;
  std::optional<double> retryAt;
  std::uint64_t submitted = 0;  // the number of the latest submission
  std::uint64_t landed = 0;     // and of the latest one on the disk
  int keepsSaying = 0;          // outcomes that wait with 正在保存… on the screen: only Saying counts them
};

// 正在保存… on the screen for as long as it lives. Overlapping waits share the one screen: the first opens it and the
// last closes it, however each wait ends, by landing, by an error or by its coroutine being destroyed mid-wait.
class Saying {
 public:
  Saying() {
    Archive& archive = Global<Archive>();
    if (archive.keepsSaying == 0) OpenView<SavingView>();
    ++archive.keepsSaying;
  }
  ~Saying() {
    Archive* archive = ExistingGlobal<Archive>();
    if (!archive || --archive->keepsSaying > 0) return;
    // A run being torn down takes its screens with it.
    if (Application::IsRunning()) Guard([] { CloseView<SavingView>(); });
  }
  Saying(const Saying&) = delete;
  Saying& operator=(const Saying&) = delete;
};

void CheckLastWrite(Archive& archive) {
  const auto outcome = archive.writer->TakeOutcome();
  if (!outcome) return;
  if (outcome->saved) archive.landed = std::max(archive.landed, outcome->number);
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
  archive.submitted = archive.writer->Submit(Global<RecordStore>().Encode());
}

// Begins a write of the records as they are now, unless writes are held. Gives the number of the submission that holds
// them.
std::uint64_t WriteNow(Archive& archive) {
  archive.beforeWrite.InvokeGuarded();
  archive.requested = true;
  WriteIfRequested(archive);
  return archive.requested ? archive.submitted + 1 : archive.submitted;
}

void OnEndOfFrame() {
  Archive& archive = Global<Archive>();
  archive.beforeWrite.InvokeGuarded();
  CheckLastWrite(archive);
  if (archive.retryAt && Time::Real() >= *archive.retryAt) archive.requested = true;
  WriteIfRequested(archive);
}

void FlushIf(bool leaving) {
  if (leaving) Flush();
}

}  // namespace

ArchiveStatus Open(const std::filesystem::path& folder, const std::string& password, std::shared_ptr<FileSystem> disk,
                   bool standIn) {
  Archive& archive = Global<Archive>();
  archive.lock.emplace(folder);
  ArchiveFiles files(folder, password, disk ? std::move(disk) : std::make_shared<FileSystem>());
  auto [status, records] = files.Load(standIn);
  Global<RecordStore>().Load(std::move(records));
  archive.writer.emplace(std::move(files));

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
  WriteNow(archive);
  if (!WaitForTheDisk(kMostFlushWait)) Log::Warning("The disk is slow; the game's save goes on meanwhile");
}

bool WaitForTheDisk(std::chrono::milliseconds most) {
  Archive& archive = Global<Archive>();
  if (!archive.writer) return true;
  const bool isIdle = archive.writer->WaitUntilIdle(most);
  CheckLastWrite(archive);
  return isIdle;
}

Task<> Keep() {
  const auto isInUse = [] { return Global<Archive>().writer && Global<RecordStore>().IsInUse(); };
  if (!isInUse()) co_return;
  // Counts that the screens redraw by themselves keep what they showed until the write lands.
  const CountRedraws::Holding holding;
  const std::uint64_t wanted = WriteNow(Global<Archive>());
  const double began = Time::Real();
  std::optional<Saying> saying;
  const auto hasLanded = [wanted] {
    Archive& archive = Global<Archive>();
    CheckLastWrite(archive);
    return archive.landed >= wanted;
  };
  while (!hasLanded()) {
    if (!saying && Time::Real() - began >= kMomentSeconds) saying.emplace();
    co_await NextFrame();
  }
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
