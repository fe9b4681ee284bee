// The whole game with no window, on a stepped clock and a simulated calendar. The driver and the game's tests play it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/held_disk.h"
#include "engine/core/runtime.h"
#include "engine/harness/harness.h"
#include "engine/harness/temporary_folder.h"
#include "game/boot/game_entry.h"

namespace Game {

class HeadlessGame : public Harness {
 public:
  // A Monday, 2 March 2026, 10:00 in the game's time zone, which is eight hours east of UTC.
  static constexpr double kFirstStartTime = 1'772'416'800;
  static constexpr double kHour = 3600;
  static constexpr double kDay = 24 * kHour;
  // How long the device has been up at the first start.
  static constexpr double kFirstUptime = 5 * kHour;

  // Without a data folder it uses a temporary one, and without a seed a fixed one.
  explicit HeadlessGame(GameOptions gameOptions = {});
  // A game that runs still ends as it would have gone on: its last write lands, unless the disk is stopped.
  ~HeadlessGame();

  // Starts the game and steps until it can be played. Throws when it cannot, or when it stops to ask the player.
  void Boot();
  // The same in two halves, for a start that fails or asks.
  void Launch();
  bool WaitUntilStarted();
  bool IsRunning() const { return runtime_.has_value(); }

  // As the player would: everything is saved, unless the disk has stopped answering. Then the quit ends without it, as
  // the game does once its quit has taken too long.
  void Quit();
  // As the system would, between two frames: only what the disk holds is left. The write that the last frame asked for
  // has not landed yet, and is lost with everything else that was not on the disk.
  void Kill();
  // Every kill of every HeadlessGame in the process passes this, with the game and the harness's own kill, which the
  // hook is to call: a test binary may play the kill again as a real one. Set it before the first game starts.
  using KillHook = std::function<void(HeadlessGame& game, const std::function<void()>& harnessKill)>;
  static void SetKillHook(KillHook hook);
  // For a hook that kills the process itself, between two frames as Kill does: the write that the last frame began, if
  // any, goes on, and `die` is called while it is on the way. Does not return.
  [[noreturn]] void DieWhileWriting(const std::function<void()>& die);

  // From now on, and across starts, the disk takes no write until AnswerDisk, however long the game waits. Each write
  // otherwise lands at the start of the frame after the one that began it.
  void StopDisk();
  void AnswerDisk();
  // Writes what the game holds now, and lets that write land at once: once it returns, it is on the disk, unless the
  // disk is stopped.
  void SaveNow();
  // Quits or kills, lets that much real time pass with the device up, and boots.
  void Restart(double secondsAway = 0);
  void RestartAsIfKilled(double secondsAway = 0);
  // The player sets the device's clock on by that much, or back when negative, and no time passes. A game that runs
  // sees it only from its next start.
  void MoveDeviceClock(double seconds);
  // Quits, the device restarts after that much real time, and the game boots: the device's time since it started
  // begins again, and the boot has a new name.
  void Reboot(double secondsAway = 0);

  // The device model, for the starts from the next one on. The device names its boot, as a kernel does, or leaves the
  // name empty, as where it cannot be known.
  void NameBoot(bool isNamed);
  // The game starts in a time namespace of its own, which sees the same boot with that much more time since the device
  // started (less when negative); 0 is the device's own count.
  void ShiftUptime(double seconds);
  // Such as "Pacific/Kiritimati", as TZ names it.
  void SetDeviceZone(std::string zone);
  // The TZ variable as the game finds it, in any of the forms that the C library reads; nothing where it is unset, and
  // the device's zone is the file at SetLocalTime.
  void SetDeviceTz(std::optional<std::string> tz);
  // The device's time-zone database holds only these zones, and none where the list is empty; nothing is the whole
  // database. A device whose own zone is not among them cannot name it, and plays on UTC.
  void SetZoneDatabase(std::optional<std::vector<std::string>> zones);
  // The device's time-zone database is this folder, as TZDIR would make it; empty is the system's.
  void SetZoneFolder(std::filesystem::path folder);
  // Where the device keeps its own zone, for a start without TZ: a link into the database, or a copy of a zone file.
  void SetLocalTime(std::filesystem::path file);
  // The device's zone is read from the process's own TZ, TZDIR and /etc/localtime, as a game on the device reads it.
  void UseTheProcesssZone() { device_.isTheProcesss = true; }
  // A folder that lives as long as the game, for a test's own zone files.
  const std::filesystem::path& ScratchFolder() const { return scratchFolder_.Path(); }
  // Quits, and after that much real time starts the game with its data folder on the other of two devices. Both stay
  // up, each with its own clock, time since it started, boot, zone and namespace. The other is first met up for two
  // days, with the clock and zone this one had at the first start.
  void CarrySave(double secondsAway = 0);
  // Sets the clock of the device that the game is not on.
  void MoveOtherDeviceClock(double seconds);

  // Lets time pass between two frames, and steps one.
  void JumpClock(double seconds);

  // The toasts since the last call, oldest first.
  std::vector<std::string> TakeToasts() { return std::exchange(toasts_, {}); }

  std::filesystem::path SaveFolder() const;

  // Read at every start.
  GameOptions options;

 private:
  void TearDown();
  void LandTheLastWrite();
  static KillHook& TheKillHook();

  TemporaryFolder temporaryFolder_;
  std::shared_ptr<HeldDisk> disk_;
  bool isDiskStopped_ = false;
  bool isQuitting_ = false;  // the quit's own frames let every write through
  std::vector<std::string> toasts_;
  // The device as the game last left it: its clock, its time since it started, and the name of its boot.
  double unixTime_ = kFirstStartTime;
  double uptime_ = kFirstUptime;
  int boots_ = 1;
  std::uint64_t starts_ = 0;
  // The rest of the device, and the other device. Real time is when the present boot began plus the time since.
  struct DeviceState {
    std::string name;
    double clockLessReal = 0;
    double bootBegan = 0;
    int boots = 1;
    std::optional<std::string> tz;
    std::optional<std::vector<std::string>> zones;
    std::filesystem::path zoneFolder;
    std::filesystem::path localTime = ZoneSources().localtime;
    bool isTheProcesss = false;
    bool isBootNamed = true;
    double uptimeShift = 0;
  };
  DeviceState device_{.name = "simulated", .bootBegan = -kFirstUptime, .tz = "Asia/Shanghai"};
  std::optional<DeviceState> otherDevice_;
  // The namespace of the start that runs, whose time since the device started the last Kill kept.
  double launchedShift_ = 0;
  void SettleDevice();
  DeviceState& OtherDevice();
  // The device's zone as the next start reads it.
  ZoneSources DeviceZoneSources();
  TemporaryFolder scratchFolder_;
  int zoneFolders_ = 0;
  double RealTime() const { return device_.bootBegan + uptime_; }
  std::optional<Runtime> runtime_;
  std::optional<GameEntry> entry_;
  Task<> start_;
};

}  // namespace Game
