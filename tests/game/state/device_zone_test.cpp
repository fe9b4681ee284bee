// The device's zone and its zone files, changed and damaged every way they can be between starts: no start ends or is
// refused for it, the account's days keep turning at the midnight of the zone it first kept, and no count that turns
// there gives more than waiting as many days would.
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/calendar/wall_clock.h"
#include "engine/calendar/zone_rules.h"
#include "framework/utils/time_util.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/progression/tasks/task_model.h"
#include "game/state/user/user_model.h"
#include "storage/archive/archive_files.h"
#include "support/case_name.h"
#include "support/game_test.h"

extern char** environ;

namespace Game {
namespace {

namespace fs = std::filesystem;

constexpr double kHour = HeadlessGame::kHour;
constexpr int kShanghai = 8 * 60;
constexpr int kHonolulu = -10 * 60;

const fs::path& SystemZones() {
  static const fs::path folder = ZoneSources().folder;
  return folder;
}

std::string BytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A zone file of one offset all year, in the format's first version.
std::string OneOffsetZoneFile(std::int32_t seconds) {
  std::string bytes = "TZif";
  bytes.append(16, '\0');
  const auto put = [&](std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift & 0xff));
  };
  for (const std::uint32_t count : {0u, 0u, 0u, 0u, 1u, 4u}) put(count);
  put(static_cast<std::uint32_t>(seconds));
  bytes.append({'\0', '\0'});  // no saving, and the abbreviation at 0
  bytes.append("ONE", 4);
  return bytes;
}

// Reading it answers EIO at once: nothing is mapped at its start.
const fs::path kFailsEveryRead = "/proc/self/mem";

int OffsetNow() {
  return static_cast<int>(WallClock::Zone().OffsetAtUtc(TimeUtil::UtcNow()).ticks / TimeSpan::kTicksPerMinute);
}

// How many times each count that a player takes every day was given over a walk, each taken as soon as it was.
struct Given {
  int quickClaims = 0;
  int dailyTasks = 0;
  int adStamina = 0;
  int freeDraws = 0;
};

// A device with a zone folder of its own, holding real copies of a few of the system's zone files.
class ZoneDevice : public HeadlessGame {
 public:
  ZoneDevice() {
    options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
    for (const char* zone : {"Asia/Shanghai", "Pacific/Honolulu", "Etc/UTC"}) CopyZone(zone, zone);
    SetZoneFolder(Zones());
    SetLocalTime(LocalTime());
  }

  fs::path Zones() const { return ScratchFolder() / "zoneinfo"; }
  // The device's own zone, where TZ is unset.
  fs::path LocalTime() const { return ScratchFolder() / "localtime"; }

  void CopyZone(const fs::path& from, const fs::path& as) { Write(Zones() / as, BytesOf(SystemZones() / from)); }
  static void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static void Link(const fs::path& link, const fs::path& target) {
    fs::create_directories(link.parent_path());
    fs::remove(link);
    fs::create_symlink(target, link);
  }

  // Starts the game, after that long away where it ran, and takes what the day's counts give.
  void Start(double secondsAway = 0) {
    IsRunning() ? Restart(secondsAway) : Boot();
    auto& mystery = GetModel<MysteryModel>();
    mystery.SetPromptlyNum();
    if (mystery.Count == 0) {
      ++given.quickClaims;
      mystery.Count = 3;
      mystery.SaveData();
    }
    auto& tasks = GetModel<TaskModel>();
    if (std::exchange(tasksTurned_, tasks.LastRefreshTaskUnixTIme) != tasks.LastRefreshTaskUnixTIme) ++given.dailyTasks;
    auto& user = GetModel<UserModel>();
    if (user.CurWatchAdPowerCount == 0) {
      ++given.adStamina;
      user.CurWatchAdPowerCount = 1;
      user.SaveData();
    }
    if (GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId)) {
      ++given.freeDraws;
      GetModel<LuckyModel>()
          .GetLuckyPoolData(kLuckyPoolId)
          ->SetLastFreeUseTime(Saturate<std::int64_t>(TimeUtil::CurrentUnixTime()));
    }
    Step();
  }

  // The clock's record as the last write left it.
  JsonValue KeptClock() {
    Quit();
    ArchiveFiles files(SaveFolder(), GameSettings::Load(options.settings).archivePassword);
    const JsonValue records = files.Load().records.Tree();
    return *records.Find("GameClockSaveData");
  }

  Given given;

 private:
  double tasksTurned_ = -1;
};

struct Walk {
  const char* what;
  std::function<void(ZoneDevice&)> before;           // the device at the first start
  std::function<void(ZoneDevice&, int start)> each;  // and before each start after it, numbered from 1
  int starts;
  double apart;
  int offset;        // of the zone that the account keeps, in minutes
  const char* name;  // that zone's name, empty for a zone of one offset
};

std::function<void(ZoneDevice&)> Tz(std::string tz) {
  return [tz](ZoneDevice& device) { device.SetDeviceTz(tz); };
}

// From the second start on, the account's zone file is these bytes.
std::function<void(ZoneDevice&, int)> ZoneFileBecomes(std::function<std::string()> bytes) {
  return [bytes](ZoneDevice& device, int start) {
    if (start == 1) ZoneDevice::Write(device.Zones() / "Asia/Shanghai", bytes());
  };
}

std::string HalfOf(const char* zone) {
  const std::string bytes = BytesOf(SystemZones() / zone);
  return bytes.substr(0, bytes.size() / 2);
}

// The device's own zone moves to Honolulu and back every start; the account's stays.
void DeviceTravels(ZoneDevice& device, int start) {
  device.SetDeviceTz(start % 2 ? "Pacific/Honolulu" : "Asia/Shanghai");
}

const Walk kWalks[] = {
    // The zone folder's "localtime" is a link to the device's own zone, whatever that is at the time.
    {"localtime at the first start, and the devices zone flipped every hour for three days",
     [](ZoneDevice& device) {
       ZoneDevice::Link(device.Zones() / "localtime", device.LocalTime());
       ZoneDevice::Link(device.LocalTime(), device.Zones() / "Pacific/Honolulu");
       device.SetDeviceTz("localtime");
     },
     [](ZoneDevice& device, int start) {
       ZoneDevice::Link(device.LocalTime(), device.Zones() / (start % 2 ? "Asia/Shanghai" : "Pacific/Honolulu"));
     },
     72, kHour, kHonolulu, "Pacific/Honolulu"},
    {"another zones rules under the kept name", Tz("Asia/Shanghai"),
     ZoneFileBecomes([] { return BytesOf(SystemZones() / "Etc/UTC"); }), 12, 4 * kHour, kShanghai, "Asia/Shanghai"},
    {"a text file as the accounts zone", Tz("Asia/Shanghai"), ZoneFileBecomes([] { return "Asia/Shanghai\n"; }), 8,
     5 * kHour, kShanghai, "Asia/Shanghai"},
    {"an empty file as the accounts zone", Tz("Asia/Shanghai"), ZoneFileBecomes([] { return ""; }), 8, 5 * kHour,
     kShanghai, "Asia/Shanghai"},
    {"a truncated file as the accounts zone", Tz("Asia/Shanghai"),
     ZoneFileBecomes([] { return HalfOf("Asia/Shanghai"); }), 8, 5 * kHour, kShanghai, "Asia/Shanghai"},
    {"a zone file cut after its header", Tz("Asia/Shanghai"),
     ZoneFileBecomes([] { return BytesOf(SystemZones() / "Asia/Shanghai").substr(0, 44); }), 4, 5 * kHour, kShanghai,
     "Asia/Shanghai"},
    {"TZ as a rule", Tz("CST-8"), DeviceTravels, 8, 5 * kHour, kShanghai, ""},
    {"TZ as a path", [](ZoneDevice& device) { device.SetDeviceTz((device.Zones() / "Asia/Shanghai").string()); },
     DeviceTravels, 8, 5 * kHour, kShanghai, "Asia/Shanghai"},
    {"TZ as a path after a colon",
     [](ZoneDevice& device) { device.SetDeviceTz(":" + (device.Zones() / "Asia/Shanghai").string()); }, DeviceTravels,
     8, 5 * kHour, kShanghai, "Asia/Shanghai"},
    {"TZ as a name after a colon", Tz(":Asia/Shanghai"), DeviceTravels, 8, 5 * kHour, kShanghai, "Asia/Shanghai"},
    {"TZ empty", Tz(""), DeviceTravels, 8, 5 * kHour, 0, ""},
    {"TZ as a rule further than a day from UTC", Tz("XXX24:30"), DeviceTravels, 4, 5 * kHour, -24 * 60 - 30, ""},
    {"a zone file further than a day from UTC under the kept name, then damaged",
     [](ZoneDevice& device) {
       ZoneDevice::Write(device.Zones() / "Etc/Far", OneOffsetZoneFile(25 * 3600));
       device.SetDeviceTz("Etc/Far");
     },
     [](ZoneDevice& device, int start) {
       if (start == 1) ZoneDevice::Write(device.Zones() / "Etc/Far", "Etc/Far\n");
     },
     4, 5 * kHour, 25 * 60, "Etc/Far"},
    // As TZDIR=/usr/share/zoneinfo/posix is on some systems, or a tree of links that a package manager makes.
    {"a zone folder whose names are links out of it",
     [](ZoneDevice& device) {
       const fs::path linked = device.ScratchFolder() / "linked";
       ZoneDevice::Link(linked / "Asia", device.Zones() / "Asia");
       ZoneDevice::Link(linked / "Pacific/Honolulu", device.Zones() / "Pacific/Honolulu");
       device.SetZoneFolder(linked);
       device.SetDeviceTz("Asia/Shanghai");
     },
     DeviceTravels, 6, 5 * kHour, kShanghai, "Asia/Shanghai"},
    {"a pipe at the accounts zone", Tz("Asia/Shanghai"),
     [](ZoneDevice& device, int start) {
       if (start != 1) return;
       fs::remove(device.Zones() / "Asia/Shanghai");
       mkfifo((device.Zones() / "Asia/Shanghai").c_str(), 0600);
     },
     4, 5 * kHour, kShanghai, "Asia/Shanghai"},
    {"etc localtime failing every read",
     [](ZoneDevice& device) {
       device.SetDeviceTz(std::nullopt);
       device.SetLocalTime(kFailsEveryRead);
     },
     [](ZoneDevice&, int) {}, 4, 5 * kHour, 0, ""},
    {"etc localtime as a plain copy of a zone file",
     [](ZoneDevice& device) {
       device.SetDeviceTz(std::nullopt);
       ZoneDevice::Write(device.LocalTime(), BytesOf(SystemZones() / "Asia/Shanghai"));
     },
     [](ZoneDevice& device, int start) {
       ZoneDevice::Write(device.LocalTime(),
                         BytesOf(SystemZones() / (start % 2 ? "Pacific/Honolulu" : "Asia/Shanghai")));
     },
     8, 5 * kHour, kShanghai, "Asia/Shanghai"},
};

std::string NameOf(const testing::TestParamInfo<Walk>& info) {
  return Engine::CaseName(info.param.what);
}

void PrintTo(const Walk& walk, std::ostream* out) {
  *out << walk.what;
}

class DeviceZoneWalkTest : public testing::TestWithParam<Walk>, protected WatchedLog {};

TEST_P(DeviceZoneWalkTest, TheAccountsDaysTurnAtTheMidnightOfTheZoneItFirstKept) {
  const Walk& walk = GetParam();
  ZoneDevice device;
  walk.before(device);
  device.Start();
  const double first = TimeUtil::CurrentUnixTime();
  EXPECT_EQ(OffsetNow(), walk.offset) << "the first start";
  EXPECT_EQ(WallClock::Zone().Name(), walk.name) << "the first start";
  for (int start = 1; start < walk.starts; ++start) {
    walk.each(device, start);
    device.Start(walk.apart);
    ASSERT_EQ(OffsetNow(), walk.offset) << "start " << start + 1;
  }
  const double last = TimeUtil::CurrentUnixTime();

  // The first start's counts, and one for each midnight of that zone since.
  constexpr std::int64_t kDay = 24 * 3600;
  const auto localDay = [&](double unixTime) {
    return static_cast<std::int64_t>(std::floor((unixTime + walk.offset * 60) / kDay));
  };
  const int days = static_cast<int>(1 + localDay(last) - localDay(first));
  const int freeDraws =
      1 +
      static_cast<int>((last - first) / GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId)->Cfg->FreeRecoverTime);
  EXPECT_LE(device.given.quickClaims, days);
  EXPECT_LE(device.given.dailyTasks, days);
  EXPECT_LE(device.given.adStamina, days);
  EXPECT_LE(device.given.freeDraws, freeDraws);
  EXPECT_GE(device.given.quickClaims, days - 1) << "and the days that passed are given";
  log.TakeWarnings();
}

INSTANTIATE_TEST_SUITE_P(, DeviceZoneWalkTest, testing::ValuesIn(kWalks), NameOf);

class KeptZoneTest : public GameTest {
 protected:
  KeptZoneTest() {
    for (const char* zone : {"Asia/Shanghai", "Pacific/Honolulu"}) {
      ZoneDevice::Write(Zones() / zone, BytesOf(SystemZones() / zone));
    }
    ZoneDevice::Link(Zones() / "Asia/Chongqing", "Shanghai");
    ZoneDevice::Link(Zones() / "localtime", ScratchFolder() / "localtime");
    ZoneDevice::Link(ScratchFolder() / "localtime", Zones() / "Pacific/Honolulu");
    SetZoneFolder(Zones());
  }
  fs::path Zones() const { return ScratchFolder() / "zoneinfo"; }

  JsonValue EditClock(const std::function<void(JsonValue&)>& edit) {
    Quit();
    ArchiveFiles files(SaveFolder(), GameSettings::Load(options.settings).archivePassword);
    JsonValue records = files.Load().records.Tree();
    JsonValue clock = *records.Find("GameClockSaveData");
    edit(clock);
    records.Set("GameClockSaveData", clock);
    files.Write(records);
    return clock;
  }
  JsonValue KeptClock() {
    return EditClock([](JsonValue&) {});
  }
};

TEST_F(KeptZoneTest, AnAliasKeptBeforeBecomesTheOffsetItHadAndALinkStaysAsNamed) {
  const struct {
    const char* kept;
    int offset;
    const char* keptAfter;
    int offsetAfter;
  } cases[] = {
      {"localtime", kShanghai, "", kShanghai},
      {"Asia/Chongqing", kShanghai, "Asia/Chongqing", kShanghai},
      {"../zoneinfo/Asia/Shanghai", kHonolulu, "", kHonolulu},
  };
  for (const auto& [kept, offset, keptAfter, offsetAfter] : cases) {
    SCOPED_TRACE(kept);
    EditClock([&](JsonValue& clock) {
      clock.Set("zone", JsonValue(std::string(kept)));
      clock.Set("zoneOffset", JsonValue(static_cast<std::int64_t>(offset)));
    });
    for (int start = 0; start < 3; ++start) {
      SetDeviceTz(start % 2 ? "localtime" : "Pacific/Honolulu");
      Restart(kHour);
      EXPECT_EQ(OffsetNow(), offsetAfter);
    }
    const JsonValue clock = KeptClock();
    EXPECT_EQ(clock.Find("zone")->AsString(), keptAfter);
    EXPECT_EQ(clock.Find("zoneOffset")->AsInteger(), offsetAfter);
    Boot();
  }
  log.TakeWarnings();
}

TEST_F(KeptZoneTest, RulesThatCannotBeTrustedNeverRewriteTheKeptOffsetAndAreLoggedOnceAStart) {
  const std::pair<const char*, std::function<void()>> files[] = {
      {"another zones rules",
       [&] { ZoneDevice::Write(Zones() / "Asia/Shanghai", BytesOf(SystemZones() / "Pacific/Honolulu")); }},
      {"a file that fails every read", [&] { ZoneDevice::Link(Zones() / "Asia/Shanghai", kFailsEveryRead); }},
      {"a pipe",
       [&] {
         fs::remove(Zones() / "Asia/Shanghai");
         mkfifo((Zones() / "Asia/Shanghai").c_str(), 0600);
       }},
  };
  for (const auto& [file, make] : files) {
    SCOPED_TRACE(file);
    make();
    for (int start = 0; start < 3; ++start) {
      Restart(kHour);
      EXPECT_EQ(OffsetNow(), kShanghai);
    }
    EXPECT_EQ(log.TakeWarnings("offset of 480 minutes stands in"), 3);
    EXPECT_EQ(KeptClock().Find("zoneOffset")->AsInteger(), kShanghai);

    // Rules that agree again are followed.
    ZoneDevice::Write(Zones() / "Asia/Shanghai", BytesOf(SystemZones() / "Asia/Shanghai"));
    Boot();
    EXPECT_EQ(WallClock::Zone().Name(), "Asia/Shanghai");
    EXPECT_EQ(log.TakeWarnings(), 0);
  }
}

// Daylight saving moves a zone's clocks by two hours at the most, as Antarctica/Troll's do: rules within that of the
// offset kept are the zone's own, and further ones are another zone's under its name.
TEST_F(KeptZoneTest, RulesWithinTwoHoursOfTheKeptOffsetAreFollowedAndFurtherOnesStandIn) {
  const std::string troll = BytesOf(SystemZones() / "Antarctica/Troll");
  const int trollNow =
      ZoneRules::FromFile(troll)->OffsetAt(static_cast<std::int64_t>(TimeUtil::CurrentUnixTime())) / 60;
  const struct {
    const char* zone;
    std::string bytes;
    int kept;
    int followed;  // the offset that the days then turn at
  } cases[] = {
      {"Asia/Shanghai", OneOffsetZoneFile((kShanghai + 60) * 60), kShanghai, kShanghai + 60},
      {"Asia/Shanghai", OneOffsetZoneFile((kShanghai + 120) * 60), kShanghai, kShanghai + 120},
      {"Asia/Shanghai", OneOffsetZoneFile((kShanghai - 120) * 60), kShanghai, kShanghai - 120},
      {"Asia/Shanghai", OneOffsetZoneFile((kShanghai + 121) * 60), kShanghai, kShanghai},
      {"Asia/Shanghai", OneOffsetZoneFile((kShanghai + 180) * 60), kShanghai, kShanghai},
      {"Asia/Shanghai", OneOffsetZoneFile((kShanghai - 180) * 60), kShanghai, kShanghai},
      // Kept in the other season.
      {"Antarctica/Troll", troll, 120 - trollNow, trollNow},
  };
  for (const auto& [zone, bytes, kept, followed] : cases) {
    SCOPED_TRACE(fmt::format("{} kept at {}, and now {}", zone, kept, followed));
    ZoneDevice::Write(Zones() / zone, bytes);
    EditClock([&](JsonValue& clock) {
      clock.Set("zone", JsonValue(std::string(zone)));
      clock.Set("zoneOffset", JsonValue(static_cast<std::int64_t>(kept)));
    });
    Boot();
    EXPECT_EQ(OffsetNow(), followed);
    EXPECT_EQ(log.TakeWarnings("stands in"), followed == kept ? 1 : 0);
  }
}

// The real thing: starts of the game that read the device's zone from the system's own paths, in a user and mount
// namespace of their own whose zone folder is one of the test's, bound over the system's.
constexpr const char* kStage = "MORVATH_ZONE_STAGE";
constexpr const char* kData = "MORVATH_ZONE_DATA";

// Runs the program with these arguments and variables added to its own, and answers its status and what it wrote. One
// that has not ended after `most` is killed.
std::pair<int, std::string> RunProgram(std::vector<std::string> arguments, const std::vector<std::string>& added,
                                       const fs::path& output,
                                       std::chrono::steady_clock::duration most = std::chrono::minutes(10)) {
  std::vector<std::string> variables = added;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    if (!entry.starts_with("TZ=") && !entry.starts_with("TZDIR=")) variables.emplace_back(entry);
  }
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {-1, "it could not be started"};
  const auto begun = std::chrono::steady_clock::now();
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - begun > most) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string written = BytesOf(output);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          written.size() > 3000 ? written.substr(written.size() - 3000) : written};
}

TEST(PrivateZoneFolderTest, RealStartsKeepTheAccountsZoneWhateverItsFileBecomes) {
  if (const char* stage = std::getenv(kStage)) {
    // Inside the namespace: one start on the data folder that the stages share.
    WatchedLog watched;
    ZoneDevice game;
    game.options.dataDir = std::getenv(kData);
    game.UseTheProcesssZone();
    game.Boot();
    EXPECT_EQ(OffsetNow(), kShanghai) << stage;
    game.Quit();
    watched.log.TakeWarnings();
    return;
  }
  TemporaryFolder folder;
  const fs::path zones = folder.Path() / "zoneinfo";
  for (const char* zone : {"Asia/Shanghai", "Etc/UTC"}) ZoneDevice::Write(zones / zone, BytesOf(SystemZones() / zone));
  const auto [probed, refusal] = RunProgram({"unshare", "-Urm", "true"}, {}, folder.Path() / "probe.log");
  if (probed != 0) GTEST_SKIP() << "this machine refuses user and mount namespaces: " << refusal;

  const fs::path program = fs::read_symlink("/proc/self/exe");
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
  const std::pair<const char*, std::string> stages[] = {
      {"the first start", BytesOf(SystemZones() / "Asia/Shanghai")},
      {"UTC's rules under the name", BytesOf(SystemZones() / "Etc/UTC")},
      {"a text file", "Asia/Shanghai\n"},
      {"an empty file", ""},
      {"the file whole again", BytesOf(SystemZones() / "Asia/Shanghai")},
  };
  for (const auto& [stage, bytes] : stages) {
    SCOPED_TRACE(stage);
    ZoneDevice::Write(zones / "Asia/Shanghai", bytes);
    const auto [status, written] =
        RunProgram({"unshare", "-Urm", "sh", "-c", "mount --bind \"$0\" /usr/share/zoneinfo && exec \"$@\"",
                    zones.string(), program.string(), filter},
                   {"TZ=Asia/Shanghai", fmt::format("{}={}", kStage, stage),
                    fmt::format("{}={}", kData, (folder.Path() / "data").string())},
                   folder.Path() / "start.log");
    ASSERT_EQ(status, 0) << written;
  }
}

// The C library reads the zone that TZ names the first time anything asks it for a local time, and waits on a pipe
// there for good. A start of the game in a process of its own, with every note of the start on the console, reaches
// the home all the same. The bound leaves a loaded machine under the sanitizers room; a start that waits does so for
// ever.
constexpr const char* kPipeStage = "MORVATH_PIPE_AT_TZ";

TEST(PipeAtTzTest, AStartReachesTheHome) {
  if (std::getenv(kPipeStage)) {
    WatchedLog watched;
    Log::SetConsoleLevel(LogLevel::Info);
    ZoneDevice game;
    game.UseTheProcesssZone();
    game.Boot();
    EXPECT_EQ(OffsetNow(), 0);
    game.Quit();
    watched.log.TakeWarnings();
    return;
  }
  TemporaryFolder folder;
  const fs::path pipe = folder.Path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const auto begun = std::chrono::steady_clock::now();
  const auto [status, written] = RunProgram({fs::read_symlink("/proc/self/exe").string(),
                                             fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())},
                                            {fmt::format("TZ={}", pipe.string()), fmt::format("{}=1", kPipeStage)},
                                            folder.Path() / "start.log", std::chrono::minutes(2));
  EXPECT_EQ(status, 0) << written;
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::minutes(1)) << written;
}

}  // namespace
}  // namespace Game
