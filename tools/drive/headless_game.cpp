#include "drive/headless_game.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/calendar/wall_clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/kill.h"
#include "framework/events/event_bus.h"
#include "storage/storage_manager.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

constexpr std::uint64_t kDefaultSeed = 1;
// For the loading screen to go and the first screen to settle.
constexpr double kSettleSeconds = 0.5;
// Only a disk that hangs takes as long to land a write.
constexpr std::chrono::minutes kMostWriteWait(5);

}  // namespace

HeadlessGame::HeadlessGame(GameOptions gameOptions) : options(std::move(gameOptions)) {
  if (options.dataDir.empty()) options.dataDir = temporaryFolder_.Path();
  if (!options.seed) options.seed = kDefaultSeed;
}

HeadlessGame::~HeadlessGame() {
  if (!disk_) return;
  disk_->IsStopped() ? disk_->Kill() : disk_->Open(true);
}

void HeadlessGame::Boot() {
  Launch();
  if (!WaitUntilStarted()) throw std::runtime_error(entry_->Failure().value_or("the game did not finish starting"));
}

void HeadlessGame::Launch() {
  Kill();
  // Each start has its own luck, as it would for a player.
  constexpr std::uint64_t kSeedStride = 1'000'003;
  SettleDevice();
  runtime_.emplace(RuntimeOptions{.seed = *options.seed + kSeedStride * starts_++,
                                  .persistentFolder = options.dataDir,
                                  .zones = DeviceZoneSources()});
  launchedShift_ = device_.uptimeShift;
  WallClock::SimulateBoot(device_.isBootNamed ? fmt::format("{}-boot-{}", device_.name, boots_) : std::string(),
                          uptime_ + launchedShift_);
  WallClock::Simulate(unixTime_);
  RegisterEvent<ToastShownEvent>([this](const ToastShownEvent& toast) { toasts_.push_back(toast.content); });
  // A folder that goes with the harness needs no device to keep it; one that was given may hold a player's account.
  const bool isCached = !options.disk && options.dataDir == temporaryFolder_.Path();
  disk_ = std::make_shared<HeldDisk>(isCached ? std::make_shared<CachedDisk>() : options.disk);
  if (isDiskStopped_) disk_->Stop();
  FrameLoop::AddHook(Phase::FrameStart, [this] { LandTheLastWrite(); });
  GameOptions started = options;
  started.disk = disk_;
  start_ = entry_.emplace(std::move(started)).Start();
}

// The write that the last frame began is let through, and waited for, before this frame sees the disk.
void HeadlessGame::LandTheLastWrite() {
  if (disk_->IsStopped()) return;
  disk_->Open(true);
  const bool hasLanded = StorageManager::WaitForTheDisk(kMostWriteWait);
  disk_->Open(isQuitting_);
  if (!hasLanded) throw std::runtime_error("the disk did not answer for minutes");
}

void HeadlessGame::StopDisk() {
  isDiskStopped_ = true;
  if (disk_) disk_->Stop();
}

void HeadlessGame::SaveNow() {
  disk_->Open(true);
  StorageManager::Flush();
  disk_->Open(isQuitting_);
}

void HeadlessGame::AnswerDisk() {
  isDiskStopped_ = false;
  if (disk_) disk_->Answer();
}

bool HeadlessGame::WaitUntilStarted() {
  if (!WaitUntil([this] { return start_.IsDone(); }) || entry_->Failure()) return false;
  StepSeconds(kSettleSeconds);
  return true;
}

// On a disk that does not answer, the quit gives up waiting for its write, and the game ends as a kill does.
void HeadlessGame::Quit() {
  if (!IsRunning()) return;
  const bool isStuck = disk_->IsStopped();
  isQuitting_ = true;
  disk_->Open(true);
  Application::NotifyQuit();
  if (isStuck) return Kill();
  TearDown();
}

// A write that the archive's worker has not landed is lost, and nothing that is torn down saves anything.
void HeadlessGame::Kill() {
  if (!IsRunning()) return;
  const auto harnessKill = [this] {
    Application::NotifyKilled();
    disk_->Kill();
    TearDown();
  };
  if (TheKillHook()) {
    TheKillHook()(*this, harnessKill);
  } else {
    harnessKill();
  }
}

void HeadlessGame::DieWhileWriting(const std::function<void()>& die) {
  if (!StorageManager::WaitForTheDisk(std::chrono::milliseconds(0))) {
    disk_->DieMidWrite(die);
    StorageManager::WaitForTheDisk(kMostWriteWait);
  }
  die();
  // A `die` that returns has not killed the process; neither has the write that it waited for.
  throw std::logic_error("the process outlived its kill");
}

void HeadlessGame::SetKillHook(KillHook hook) {
  TheKillHook() = std::move(hook);
}

// One for the process, since it is the test binary's.
HeadlessGame::KillHook& HeadlessGame::TheKillHook() {
  static KillHook hook;
  return hook;
}

void HeadlessGame::TearDown() {
  isQuitting_ = false;
  unixTime_ = WallClock::UnixTime();
  uptime_ = WallClock::Uptime();
  start_ = {};
  entry_.reset();
  runtime_.reset();
}

void HeadlessGame::Restart(double secondsAway) {
  Quit();
  RestartAsIfKilled(secondsAway);
}

void HeadlessGame::RestartAsIfKilled(double secondsAway) {
  if (secondsAway < 0) throw std::invalid_argument("real time does not run back: to set the clock, MoveDeviceClock");
  Kill();
  unixTime_ += secondsAway;
  uptime_ += secondsAway;
  Boot();
}

void HeadlessGame::MoveDeviceClock(double seconds) {
  if (IsRunning()) {
    WallClock::Simulate(WallClock::UnixTime() + seconds);
  } else {
    unixTime_ += seconds;
  }
}

void HeadlessGame::Reboot(double secondsAway) {
  if (secondsAway < 0) throw std::invalid_argument("real time does not run back: to set the clock, MoveDeviceClock");
  // The game starts a little while after the device.
  constexpr double kUptimeAtStart = 30;
  Quit();
  SettleDevice();
  unixTime_ += secondsAway;
  device_.bootBegan = RealTime() + secondsAway - kUptimeAtStart;
  uptime_ = kUptimeAtStart;
  ++boots_;
  Boot();
}

// Between a Kill and the next start: the Kill kept the time since the device started as the namespace counted it.
void HeadlessGame::SettleDevice() {
  uptime_ -= std::exchange(launchedShift_, 0);
}

void HeadlessGame::NameBoot(bool isNamed) {
  device_.isBootNamed = isNamed;
}

void HeadlessGame::ShiftUptime(double seconds) {
  device_.uptimeShift = seconds;
}

void HeadlessGame::SetDeviceZone(std::string zone) {
  device_.tz = std::move(zone);
}

void HeadlessGame::SetDeviceTz(std::optional<std::string> tz) {
  device_.tz = std::move(tz);
}

void HeadlessGame::SetZoneDatabase(std::optional<std::vector<std::string>> zones) {
  device_.zones = std::move(zones);
}

void HeadlessGame::SetZoneFolder(std::filesystem::path folder) {
  device_.zoneFolder = std::move(folder);
}

void HeadlessGame::SetLocalTime(std::filesystem::path file) {
  device_.localTime = std::move(file);
}

// A database of only some zones is a folder of copies of the system's files: links would lead out of it.
ZoneSources HeadlessGame::DeviceZoneSources() {
  if (device_.isTheProcesss) return ZoneSources::OfProcess();
  ZoneSources sources{.tz = device_.tz, .localtime = device_.localTime};
  if (!device_.zoneFolder.empty()) {
    sources.folder = device_.zoneFolder;
  } else if (device_.zones) {
    sources.folder = scratchFolder_.Path() / fmt::format("zones-{}", zoneFolders_++);
    std::filesystem::create_directories(sources.folder);
    for (const std::string& zone : *device_.zones) {
      const std::filesystem::path copy = sources.folder / zone;
      std::filesystem::create_directories(copy.parent_path());
      std::filesystem::copy_file(ZoneSources().folder / zone, copy);
    }
  }
  return sources;
}

void HeadlessGame::CarrySave(double secondsAway) {
  if (secondsAway < 0) throw std::invalid_argument("real time does not run back: to set the clock, MoveDeviceClock");
  Quit();
  SettleDevice();
  const double real = RealTime();
  device_.clockLessReal = unixTime_ - real;
  device_.boots = boots_;
  std::swap(device_, OtherDevice());
  unixTime_ = real + device_.clockLessReal + secondsAway;
  uptime_ = real - device_.bootBegan + secondsAway;
  boots_ = device_.boots;
  Boot();
}

void HeadlessGame::MoveOtherDeviceClock(double seconds) {
  OtherDevice().clockLessReal += seconds;
}

// The real time of the first start is 0.
HeadlessGame::DeviceState& HeadlessGame::OtherDevice() {
  if (!otherDevice_) {
    otherDevice_ = DeviceState{
        .name = "simulated-other", .clockLessReal = kFirstStartTime, .bootBegan = -2 * kDay, .tz = "Asia/Shanghai"};
  }
  return *otherDevice_;
}

void HeadlessGame::JumpClock(double seconds) {
  WallClock::Jump(seconds);
  Step();
}

std::filesystem::path HeadlessGame::SaveFolder() const {
  return options.dataDir / StorageManager::kFolderName;
}

}  // namespace Game
