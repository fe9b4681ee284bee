// The device's clock, its zone, its boot and its count of the time since it started, moved every way a player can: the
// game's time never runs back, so nothing is given that waiting would not give, and what waiting gives comes once.
#include <fmt/ranges.h>

#include <functional>

#include "framework/utils/time_util.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/mall_system.h"
#include "game/state/user/user_model.h"
#include "storage/archive/archive_files.h"
#include "support/case_name.h"
#include "support/game_test.h"

namespace Game {
namespace {

constexpr double kHour = HeadlessGame::kHour;
constexpr double kDay = HeadlessGame::kDay;
constexpr double kYear = 365 * kDay;
constexpr const char* kHome = "Asia/Shanghai";
constexpr const char* kFarEast = "Pacific/Kiritimati";

MallModel& Mall() {
  return GetModel<MallModel>();
}
UserModel& User() {
  return GetModel<UserModel>();
}
double Now() {
  return TimeUtil::CurrentUnixTime();
}

// What the game gives at a moment, read as play would read it.
struct Given {
  double gameTime = 0;
  int power = 0;
  bool adPowerAfresh = false;
  int boxesLeft = 0;
  int boxCooldown = 0;
  bool quickClaimsAfresh = false;
  bool chaptersAfresh = false;
  bool freeDraw = false;
  int idleSeconds = 0;
  int newbieDays = 0;
  int overChargeDay = 0;
  double weeklyPassEnd = 0;
  std::vector<double> restocks;

  bool operator==(const Given&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Given& given) {
    return out << fmt::format(
               "time {} power {} adPowerAfresh {} boxes {} cooldown {} quick {} chapters {} draw {} idle {} newbie {} "
               "overCharge {} pass {} restocks {}",
               given.gameTime, given.power, given.adPowerAfresh, given.boxesLeft, given.boxCooldown,
               given.quickClaimsAfresh, given.chaptersAfresh, given.freeDraw, given.idleSeconds, given.newbieDays,
               given.overChargeDay, given.weeklyPassEnd, given.restocks);
  }
};

Given Read() {
  Given given{.gameTime = std::trunc(Now()), .power = User().Power()};
  given.adPowerAfresh = User().CurWatchAdPowerCount == 0;
  Mall().UpdateBoxAdInfo();
  given.boxesLeft = Mall().GetBoxADLeftNum(cfg::ADBoxType::LingYu);
  given.boxCooldown = GetSystem<MallSystem>().BoxCooldownSeconds();
  GetModel<MysteryModel>().SetPromptlyNum();
  given.quickClaimsAfresh = GetModel<MysteryModel>().Count == 0;
  given.chaptersAfresh = GetModel<DovOrozOvoModel>().GetDailyChallengeTimes() == 0;
  given.freeDraw = GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId);
  given.idleSeconds = GetSystem<MysterySystem>().GetOnHookTime().seconds;
  for (int day = 1; day <= 8; ++day) given.newbieDays += User().IsUnLockDay(day) ? 1 : 0;
  given.overChargeDay = TimeUtil::GetCrossDaysSpan(User().OverChargeActivateUnixTime, Now());
  given.weeklyPassEnd = Mall().WeeklyVIPEndTime;
  for (const MallType store : {MallType::CollectMall, MallType::LingYuMall, MallType::LimitedMall}) {
    given.restocks.push_back(Mall().GetRefreshTime(store));
  }
  return given;
}

// Takes all of it, so that anything given again shows.
void SpendAll() {
  User().ChangePower(-User().Power());
  User().CurWatchAdPowerCount = 1;
  User().SaveData();
  Mall().GetSafeBoxWatchAdLeftNumDict()[cfg::ADBoxType::LingYu] = 0;
  Mall().BoxLastWatchAdTime = Saturate<std::int64_t>(Now());
  Mall().SaveData();
  auto& mystery = GetModel<MysteryModel>();
  mystery.Count = 3;
  mystery.SetOnHookTimeRefresh();
  GetModel<DovOrozOvoModel>().AddDailyChallengeTimes();
  if (GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId)) {
    GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId)->SetLastFreeUseTime(Saturate(Now()));
  }
}

enum class Move {
  // What only waits, and the control does too.
  Quit,    // the game is quit and started again after that long
  Killed,  // the same, killed
  Play,    // the game runs on for that long
  Buy,     // a weekly pass is bought
  // What the control leaves alone, or only waits for.
  Clock,       // the player sets the device's clock; no time passes
  Reboot,      // the device restarts after that long; the control quits and starts again
  Carry,       // the save is carried to the other device after that long; the same
  OtherClock,  // the other device's clock is set
  Zone,        // the device's zone changes
  Zones,       // the device's zone database holds only `zone`, none where it is empty, and every zone without it
  Namespace,   // the game starts in a time namespace of its own, with that much more time since the device started
  Unnamed,     // the device's boot cannot be named from now on
};

struct ClockStep {
  Move move;
  double seconds = 0;
  const char* zone = nullptr;
};

// The device's clock moved to ten minutes before the calendar's end, and back, from near the first start.
constexpr double kToTheEnd = TimeUtil::kLastUnixTime - 600 - HeadlessGame::kFirstStartTime;

struct Walk {
  const char* what;
  std::vector<ClockStep> steps;
  // What it must give the same as. Without one, the walk's own steps that only wait.
  std::vector<ClockStep> control = {};
};

std::vector<ClockStep> Cycles(int times, std::vector<ClockStep> cycle, std::vector<ClockStep> before = {}) {
  std::vector<ClockStep> steps = std::move(before);
  for (int i = 0; i < times; ++i) steps.insert(steps.end(), cycle.begin(), cycle.end());
  return steps;
}

// From the first start, Monday 10:00 local time. The control of each walk leaves the clock alone and waits the same. A
// clock moved on within a boot gives what waiting that long gives, once, as a control whose clock moved on once shows.
const Walk kWalks[] = {
    {"a day back and right again, three times",
     Cycles(3, {{Move::Clock, -kDay}, {Move::Quit, 0}, {Move::Clock, kDay}, {Move::Quit, 0}})},
    {"twelve hours ahead and back, three times",
     Cycles(3, {{Move::Clock, 12 * kHour}, {Move::Quit, 60}, {Move::Clock, -12 * kHour}, {Move::Quit, 60}}),
     Cycles(3, {{Move::Quit, 60}, {Move::Quit, 60}}, {{Move::Clock, 12 * kHour}})},
    {"a day ahead and back, killed each time",
     Cycles(2, {{Move::Clock, kDay}, {Move::Killed, 0}, {Move::Clock, -kDay}, {Move::Killed, 0}}),
     Cycles(2, {{Move::Killed, 0}, {Move::Killed, 0}}, {{Move::Clock, kDay}})},
    {"four hours ahead while playing, then back",
     Cycles(3,
            {{Move::Clock, 4 * kHour}, {Move::Play, 60}, {Move::Quit, 0}, {Move::Clock, -4 * kHour}, {Move::Quit, 0}}),
     Cycles(3, {{Move::Play, 60}, {Move::Quit, 0}, {Move::Quit, 0}}, {{Move::Clock, 4 * kHour}})},
    {"two days ahead over an hour away, then put right",
     {{Move::Clock, 2 * kDay}, {Move::Quit, kHour}, {Move::Play, 30}, {Move::Clock, -2 * kDay}, {Move::Killed, 20}},
     {{Move::Clock, 2 * kDay}, {Move::Quit, kHour}, {Move::Play, 30}, {Move::Killed, 20}}},
    {"a day back across the real midnight, then right",
     {{Move::Quit, 13 * kHour}, {Move::Clock, -kDay}, {Move::Quit, 2 * kHour}, {Move::Clock, kDay}, {Move::Quit, 0}}},
    {"a day ahead, as a day of waiting, and back",
     {{Move::Clock, kDay}, {Move::Quit, 0}, {Move::Clock, -kDay}, {Move::Quit, 60}, {Move::Killed, 60}},
     {{Move::Quit, kDay}, {Move::Quit, 60}, {Move::Killed, 60}}},
};

// Across restarts of the device, zones, namespaces, unnamed boots and other devices. A start on a clock behind the time
// kept goes on from there, and counts the time away only once the clock is right again, so those starts follow no wait.
const Walk kAcrossWalks[] = {
    {"a day back and right again, a restart of the device each way",
     Cycles(2, {{Move::Clock, -kDay}, {Move::Reboot, 0}, {Move::Clock, kDay}, {Move::Reboot, 0}})},
    {"a year back and right again, a pass bought meanwhile",
     {{Move::Clock, -kYear},
      {Move::Reboot, 0},
      {Move::Buy},
      {Move::Play, kHour},
      {Move::Clock, kYear},
      {Move::Reboot, 60},
      {Move::Quit, 8 * kDay}}},
    {"no boot name, a day back and right, two starts a day",
     Cycles(3, {{Move::Clock, -kDay}, {Move::Quit, 0}, {Move::Clock, kDay}, {Move::Killed, 12 * kHour}},
            {{Move::Unnamed}})},
    {"a namespace a day behind and out again",
     Cycles(3, {{Move::Namespace, -kDay}, {Move::Quit, 0}, {Move::Namespace, 0}, {Move::Killed, 60}},
            {{Move::Quit, 20 * kHour}})},
    {"six carries in three minutes, to a device a day behind and back",
     Cycles(3, {{Move::Carry, 0}, {Move::Carry, 60}}, {{Move::OtherClock, -kDay}})},
    {"carried to a device a year behind, played there, and back",
     {{Move::OtherClock, -kYear}, {Move::Carry, 0}, {Move::Play, 2 * kHour}, {Move::Carry, 60}}},
    {"a zone fourteen hours east each evening, and home", Cycles(2, {{Move::Quit, 9 * kHour},
                                                                     {Move::Zone, 0, kFarEast},
                                                                     {Move::Quit, 60},
                                                                     {Move::Zone, 0, kHome},
                                                                     {Move::Quit, 2 * kHour},
                                                                     {Move::Quit, 13 * kHour}})},
    // No clock battery: the device starts on the time it stopped at, and the network sets it a minute later.
    {"a boot whose clock is behind for its first start, set right a minute later",
     {{Move::Clock, -8 * kHour}, {Move::Reboot, 8 * kHour}, {Move::Clock, 8 * kHour}, {Move::Quit, 60}},
     {{Move::Quit, 0}, {Move::Quit, 8 * kHour + 60}}},
    {"a zone database that lacks the account's zone each evening, and the whole one again",
     Cycles(2, {{Move::Quit, 9 * kHour},
                {Move::Zones, 0, kFarEast},
                {Move::Zone, 0, kFarEast},
                {Move::Quit, 60},
                {Move::Zones},
                {Move::Zone, 0, kHome},
                {Move::Quit, 2 * kHour},
                {Move::Quit, 13 * kHour}})},
    {"no zone database each evening, and the whole one again", Cycles(2, {{Move::Quit, 9 * kHour},
                                                                          {Move::Zones, 0, ""},
                                                                          {Move::Quit, 60},
                                                                          {Move::Zones},
                                                                          {Move::Quit, 6 * kHour},
                                                                          {Move::Quit, 18 * kHour}})},
    // The game's time stops there, and neither a later start nor the clock put right again takes it back.
    {"played past the calendar's end, started again, and the clock put right, three times",
     Cycles(3, {{Move::Clock, kToTheEnd},
                {Move::Reboot, 0},
                {Move::Play, 20 * 60},
                {Move::Quit, 60},
                {Move::Clock, -kToTheEnd},
                {Move::Killed, 60}}),
     Cycles(3, {{Move::Reboot, 0}, {Move::Play, 20 * 60}, {Move::Quit, 60}, {Move::Killed, 60}},
            {{Move::Clock, kToTheEnd}})},
    {"a pass bought just before the calendar's end, and the clock put right",
     {{Move::Clock, kToTheEnd},
      {Move::Reboot, 0},
      {Move::Buy},
      {Move::Play, 20 * 60},
      {Move::Clock, -kToTheEnd},
      {Move::Quit, 60},
      {Move::Quit, 8 * kDay}},
     {{Move::Clock, kToTheEnd},
      {Move::Reboot, 0},
      {Move::Buy},
      {Move::Play, 20 * 60},
      {Move::Quit, 60},
      {Move::Quit, 8 * kDay}}},
    {"a namespace years on carries the time past the calendar's end",
     {{Move::Clock, kToTheEnd},
      {Move::Reboot, 0},
      {Move::Namespace, 10 * kYear},
      {Move::Quit, 60},
      {Move::Namespace, 0},
      {Move::Quit, 60},
      {Move::Clock, -kToTheEnd},
      {Move::Quit, 60}},
     {{Move::Clock, kToTheEnd}, {Move::Reboot, 0}, {Move::Quit, 20 * 60}, {Move::Quit, 60}, {Move::Quit, 60}}},
    {"the clock past the calendar, and right again",
     {{Move::Clock, 253'402'300'000 - HeadlessGame::kFirstStartTime},
      {Move::Reboot, 0},
      {Move::Clock, HeadlessGame::kFirstStartTime - 253'402'300'000},
      {Move::Reboot, 60}}},
    // A time since the start moved on, a clock moved on and a pass bought ahead give what waiting that long gives,
    // once: the game stays ahead by as much.
    {"a namespace a day ahead and out again",
     Cycles(3, {{Move::Namespace, kDay}, {Move::Quit, 60}, {Move::Namespace, 0}, {Move::Quit, 0}}),
     Cycles(2, {{Move::Quit, 60}, {Move::Quit, 0}}, {{Move::Clock, kDay}, {Move::Reboot, 60}, {Move::Quit, 0}})},
    {"two days ahead and put right",
     {{Move::Clock, 2 * kDay},
      {Move::Reboot, 0},
      {Move::Clock, -2 * kDay},
      {Move::Reboot, 0},
      {Move::Quit, 14 * kHour},
      {Move::Killed, 10 * kHour},
      {Move::Quit, kDay}},
     {{Move::Clock, 2 * kDay},
      {Move::Reboot, 0},
      {Move::Quit, 0},
      {Move::Quit, 14 * kHour},
      {Move::Killed, 10 * kHour},
      {Move::Quit, kDay}}},
    {"a pass bought on a clock a year ahead, then put right",
     {{Move::Clock, kYear},
      {Move::Reboot, 0},
      {Move::Buy},
      {Move::Clock, -kYear},
      {Move::Reboot, 0},
      {Move::Quit, 6 * kDay},
      {Move::Quit, 2 * kDay}},
     {{Move::Clock, kYear},
      {Move::Reboot, 0},
      {Move::Buy},
      {Move::Quit, 0},
      {Move::Quit, 6 * kDay},
      {Move::Quit, 2 * kDay}}},
};

std::optional<std::vector<std::string>> ZoneDatabase(const char* only) {
  if (!only) return std::nullopt;
  return *only ? std::vector<std::string>{only} : std::vector<std::string>{};
}

// A new account on a device of its own, from the same first start.
class Device : public HeadlessGame {
 public:
  Device() {
    options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
    Boot();
    User().OverChargeActivateUnixTime = Now();
    User().SaveData();
  }

  // What is given after each step that starts the game or plays it, each taken at once. The control takes the steps
  // that only wait, and for a restart of the device or a carry it quits and waits as long.
  std::vector<Given> Play(const std::vector<ClockStep>& steps, bool isControl) {
    std::vector<Given> given;
    SpendAll();
    Step();
    for (const auto& [move, seconds, zone] : steps) {
      if (!Take(move, seconds, zone, isControl)) continue;
      given.push_back(Read());
      SpendAll();
      Step();
    }
    Quit();
    return given;
  }

 private:
  bool Take(Move move, double seconds, const char* zone, bool isControl) {
    switch (move) {
      case Move::Quit:
        Restart(seconds);
        return true;
      case Move::Killed:
        RestartAsIfKilled(seconds);
        return true;
      case Move::Play:
        JumpClock(seconds);
        return true;
      case Move::Buy:
        MallSystem::BuyProductDirectly("gift", {}, "2004");
        return true;
      case Move::Reboot:
        isControl ? Restart(seconds) : Reboot(seconds);
        return true;
      case Move::Carry:
        isControl ? Restart(seconds) : CarrySave(seconds);
        return true;
      default:
        break;
    }
    if (isControl) return false;
    if (move == Move::Clock) MoveDeviceClock(seconds);
    if (move == Move::OtherClock) MoveOtherDeviceClock(seconds);
    if (move == Move::Zone) SetDeviceZone(zone);
    if (move == Move::Zones) SetZoneDatabase(ZoneDatabase(zone));
    if (move == Move::Namespace) ShiftUptime(seconds);
    if (move == Move::Unnamed) NameBoot(false);
    return false;
  }
};

void ExpectSameAsControl(const Walk& walk) {
  const std::vector<Given> control =
      walk.control.empty() ? Device().Play(walk.steps, true) : Device().Play(walk.control, false);
  const std::vector<Given> walked = Device().Play(walk.steps, false);
  ASSERT_EQ(walked.size(), control.size()) << walk.what;
  for (std::size_t i = 0; i < walked.size(); ++i) {
    EXPECT_EQ(walked[i], control[i]) << walk.what << ", after step " << i + 1;
  }
}

std::string NameOf(const testing::TestParamInfo<Walk>& info) {
  return Engine::CaseName(info.param.what);
}

void PrintTo(const Walk& walk, std::ostream* out) {
  *out << walk.what;
}

// Each walk is a case of its own, so that one that fails to start hides no other.
class WithinABootTest : public testing::TestWithParam<Walk>, protected WatchedLog {};

TEST_P(WithinABootTest, AClockSetAnyWayGivesWhatWaitingWouldAndNoMore) {
  ExpectSameAsControl(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, WithinABootTest, testing::ValuesIn(kWalks), NameOf);

class AcrossRestartsTest : public testing::TestWithParam<Walk>, protected WatchedLog {};

TEST_P(AcrossRestartsTest, TheGamesTimeNeverRunsBackNorLeavesTheCalendar) {
  ExpectSameAsControl(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, AcrossRestartsTest, testing::ValuesIn(kAcrossWalks), NameOf);

// Each is stamped while the clock runs two days ahead, by a game that did not keep its time yet.
const struct {
  const char* what;
  void (*stamp)();
  bool (*isBack)();
} kStamps[] = {
    {"ad boxes' cooldown", [] { Mall().BoxLastWatchAdTime = Saturate<std::int64_t>(Now()); },
     [] { return GetSystem<MallSystem>().BoxCooldownSeconds() <= ConfigManager::Constants().WatchBoxADCD; }},
    {"over-charge offer's first day", [] { User().OverChargeActivateUnixTime = Now(); },
     [] { return User().OverChargeActivateUnixTime <= Now(); }},
    {"newbie period's first day", [] { User().NewbieTaskUnixTime = Now(); },
     [] { return User().NewbieTaskUnixTime <= Now() && User().IsUnLockDay(1) && !User().IsUnLockDay(2); }},
    {"quick claims' day",
     [] {
       GetModel<MysteryModel>().SetPromptlyNum();
       GetModel<MysteryModel>().Count = 3;
     },
     [] {
       GetModel<MysteryModel>().SetPromptlyNum();
       return GetModel<MysteryModel>().Count == 3 && GetModel<MysteryModel>().QuickUnixTime <= Now();
     }},
};

class AcrossRebootsTest : public GameTest {
 protected:
  // Rewrites the clock's record as the game left it.
  void EditClock(const std::function<JsonValue(const JsonValue&)>& edit) {
    Quit();
    ArchiveFiles files(SaveFolder(), GameSettings::Load(options.settings).archivePassword);
    JsonValue records = files.Load().records.Tree();
    const JsonValue* clock = records.Find("GameClockSaveData");
    ASSERT_TRUE(clock);
    records.Set("GameClockSaveData", edit(*clock));
    files.Write(records);
  }
};

TEST_F(AcrossRebootsTest, ASaveWrittenBeforeTheGameKeptItsTimeLoadsWithNothingLostAndNothingGiven) {
  MoveDeviceClock(2 * kDay);
  Reboot();
  for (const auto& stamp : kStamps) stamp.stamp();
  User().SaveData();
  Mall().SaveData();
  GetModel<MysteryModel>().SaveData();
  EditClock([](const JsonValue& clock) {
    return JsonValue(
        JsonValue::Object{{"bootId", *clock.Find("bootId")}, {"offsetToUptime", *clock.Find("offsetToUptime")}});
  });

  MoveDeviceClock(-2 * kDay);
  Reboot(10);
  EXPECT_NEAR(Now(), kFirstStartTime + 10, 30) << "it reads the device's clock";
  for (const auto& stamp : kStamps) EXPECT_TRUE(stamp.isBack()) << stamp.what;
  Restart(16 * kHour);
  GetModel<MysteryModel>().SetPromptlyNum();
  EXPECT_EQ(GetModel<MysteryModel>().Count, 0) << "the next midnight starts the day's counts";
}

TEST_F(AcrossRebootsTest, TheAccountKeepsTheZoneItFirstHad) {
  const double midnight = TimeUtil::ToUnixTime(TimeUtil::ToZeroOfTheDay(TimeUtil::LocalNow()).AddDays(1));
  SetDeviceZone(kFarEast);
  Reboot();
  EXPECT_EQ(TimeUtil::TimezoneOffset(), 8);
  EXPECT_EQ(User().NextDayUnixTime, midnight);
  StartNewAccount();
  EXPECT_EQ(TimeUtil::TimezoneOffset(), 14) << "a new account takes the device's";
}

// The day turns at the kept zone's midnight on a device that lacks the zone, as its offset kept with it says.
TEST_F(AcrossRebootsTest, NoStartRewritesTheZoneAndOneThatCannotNameItsOwnKeepsNone) {
  const auto offsetHere = [this](const char* database) {
    SetZoneDatabase(ZoneDatabase(database));
    Restart();
    return TimeUtil::TimezoneOffset();
  };
  SetZoneDatabase(ZoneDatabase(""));
  StartNewAccount();
  EXPECT_EQ(TimeUtil::TimezoneOffset(), 0) << "a first start with no zone database plays on UTC";
  EXPECT_EQ(offsetHere(nullptr), 8) << "and the next that names its zone keeps it";
  SetDeviceZone(kFarEast);
  EXPECT_EQ(offsetHere(kFarEast), 8) << "a database that lacks the zone";
  EXPECT_EQ(offsetHere(""), 8) << "no database";
  EXPECT_EQ(TimeUtil::ToLocalDateTime(kFirstStartTime).Hour(), 10) << "the kept zone's local time";
  EXPECT_EQ(offsetHere(nullptr), 8) << "the zone is still the account's";

  // Kept before its offset was: the device's zone stands in, and the account's is kept.
  EditClock([](JsonValue clock) {
    clock.Set("zoneOffset", JsonValue());
    return clock;
  });
  EXPECT_EQ(offsetHere(kFarEast), 14);
  EXPECT_EQ(offsetHere(nullptr), 8);
}

// The dates hold a year past the game's time, and a period bought beyond them would never end anyway.
TEST_F(AcrossRebootsTest, PeriodsBoughtAtTheCalendarsEndEndWithinTheDates) {
  MoveDeviceClock(kToTheEnd);
  Restart();
  for (int week = 0; week < 60; ++week) MallSystem::BuyProductDirectly("gift", {}, "2004");
  const double lastMidnight = TimeUtil::ToUnixTime(DateTime::MaxValue().Date().WithKind(DateTimeKind::Unspecified));
  EXPECT_EQ(Mall().WeeklyVIPEndTime, lastMidnight);
  Restart(kDay);
  EXPECT_EQ(Now(), TimeUtil::kLastUnixTime);
  EXPECT_EQ(Mall().WeeklyVIPEndTime, lastMidnight);
}

TEST_F(AcrossRebootsTest, StampsPast2038KeepTheirCooldownsAndDays) {
  MoveDeviceClock(20 * kYear);
  Reboot();
  ASSERT_GT(Now(), std::numeric_limits<std::int32_t>::max());
  Mall().UpdateBoxAdInfo();
  SpendAll();
  Restart();
  EXPECT_GT(GetSystem<MallSystem>().BoxCooldownSeconds(), 0);
  EXPECT_LE(GetSystem<MallSystem>().BoxCooldownSeconds(), ConfigManager::Constants().WatchBoxADCD);
  Mall().UpdateBoxAdInfo();
  EXPECT_EQ(Mall().GetBoxADLeftNum(cfg::ADBoxType::LingYu), 0);
  Restart(kDay);
  Mall().UpdateBoxAdInfo();
  EXPECT_GT(Mall().GetBoxADLeftNum(cfg::ADBoxType::LingYu), 0) << "refilled at midnight";
}

TEST_F(AcrossRebootsTest, AClockRecordThatDisagreesWithItselfGoesOnFromTheKeptTime) {
  for (const char* field : {"offsetToUptime", "uptimeAtWrite"}) {
    SCOPED_TRACE(field);
    StartNewAccount();
    Restart(kHour);
    const double kept = std::trunc(Now());
    EditClock([field](JsonValue clock) {
      clock.Set(field, JsonValue(1e300));
      return clock;
    });
    MoveDeviceClock(-kDay);
    Restart(60);
    EXPECT_NEAR(Now(), kept, 10) << "a start takes a second or two";
    Restart(60);
    EXPECT_NEAR(Now(), kept + 60, 20) << "and runs on from there";
    MoveDeviceClock(kDay);
  }
}

}  // namespace
}  // namespace Game
