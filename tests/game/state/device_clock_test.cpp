// The device's clock set back and forth: within one boot of the device the game does not see it, and across restarts
// of the device nothing is given twice for a clock that ran ahead.
#include <fmt/ranges.h>

#include "framework/utils/time_util.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/mall_system.h"
#include "game/state/user/user_model.h"
#include "support/game_test.h"

namespace Game {
namespace {

constexpr double kHour = HeadlessGame::kHour;
constexpr double kDay = HeadlessGame::kDay;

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
  bool freeDraw = false;
  std::vector<double> restocks;

  bool operator==(const Given&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Given& given) {
    return out << fmt::format("time {} power {} adPowerAfresh {} boxes {} cooldown {} quick {} draw {} restocks {}",
                              given.gameTime, given.power, given.adPowerAfresh, given.boxesLeft, given.boxCooldown,
                              given.quickClaimsAfresh, given.freeDraw, given.restocks);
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
  given.freeDraw = GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId);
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
  Mall().BoxLastWatchAdTime = Saturate(Now());
  Mall().SaveData();
  auto& mystery = GetModel<MysteryModel>();
  mystery.Count = 3;
  mystery.SaveData();
  if (GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId)) {
    GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId)->SetLastFreeUseTime(Saturate(Now()));
  }
}

enum class Move {
  Clock,   // the player sets the device's clock; no time passes
  Quit,    // the game is quit and started again after that long
  Killed,  // the same, killed
  Play,    // the game runs on for that long
};

struct ClockStep {
  Move move;
  double seconds;
};

struct Walk {
  const char* what;
  std::vector<ClockStep> steps;
};

std::vector<ClockStep> Cycles(int times, std::vector<ClockStep> cycle) {
  std::vector<ClockStep> steps;
  for (int i = 0; i < times; ++i) steps.insert(steps.end(), cycle.begin(), cycle.end());
  return steps;
}

// From the first start, Monday 10:00 local time. The control of each walk leaves the clock alone and waits the same.
const Walk kWalks[] = {
    {"a day back and right again, three times",
     Cycles(3, {{Move::Clock, -kDay}, {Move::Quit, 0}, {Move::Clock, kDay}, {Move::Quit, 0}})},
    {"twelve hours ahead and back, three times",
     Cycles(3, {{Move::Clock, 12 * kHour}, {Move::Quit, 60}, {Move::Clock, -12 * kHour}, {Move::Quit, 60}})},
    {"a day ahead and back, killed each time",
     Cycles(2, {{Move::Clock, kDay}, {Move::Killed, 0}, {Move::Clock, -kDay}, {Move::Killed, 0}})},
    {"four hours ahead while playing, then back",
     Cycles(3,
            {{Move::Clock, 4 * kHour}, {Move::Play, 60}, {Move::Quit, 0}, {Move::Clock, -4 * kHour}, {Move::Quit, 0}})},
    {"two days ahead over an hour away, then put right",
     {{Move::Clock, 2 * kDay}, {Move::Quit, kHour}, {Move::Play, 30}, {Move::Clock, -2 * kDay}, {Move::Killed, 20}}},
    {"a day back across the real midnight, then right",
     {{Move::Quit, 13 * kHour}, {Move::Clock, -kDay}, {Move::Quit, 2 * kHour}, {Move::Clock, kDay}, {Move::Quit, 0}}},
};

// A new account on a device of its own, from the same first start.
class Device : public HeadlessGame {
 public:
  Device() {
    options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
    Boot();
  }

  // What is given after each step but the clock's, each taken at once.
  std::vector<Given> Play(const std::vector<ClockStep>& steps, bool movesClock) {
    std::vector<Given> given;
    SpendAll();
    Step();
    for (const auto& [move, seconds] : steps) {
      switch (move) {
        case Move::Clock:
          if (movesClock) MoveDeviceClock(seconds);
          continue;
        case Move::Quit:
          Restart(seconds);
          break;
        case Move::Killed:
          RestartAsIfKilled(seconds);
          break;
        case Move::Play:
          JumpClock(seconds);
          break;
      }
      given.push_back(Read());
      SpendAll();
      Step();
    }
    Quit();
    return given;
  }
};

class DeviceClockTest : public testing::Test, protected WatchedLog {};

TEST_F(DeviceClockTest, WithinABootAClockSetAnyWayGivesNothingThatWaitingWouldNot) {
  for (const Walk& walk : kWalks) {
    const std::vector<Given> control = Device().Play(walk.steps, false);
    const std::vector<Given> walked = Device().Play(walk.steps, true);
    ASSERT_EQ(walked.size(), control.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
      EXPECT_EQ(walked[i], control[i]) << walk.what << ", after step " << i + 1;
    }
  }
}

using AcrossRebootsTest = GameTest;

TEST_F(AcrossRebootsTest, AClockSetDuringABootIsSeenAtTheNextRestartOfTheDevice) {
  // A start takes a second or two before it can be played.
  constexpr double kStart = 10;
  const double start = Now();
  MoveDeviceClock(-kDay);
  Step();
  EXPECT_NEAR(Now(), start, 1) << "while it runs";
  Restart(kHour);
  EXPECT_NEAR(Now(), start + kHour, kStart) << "at the next start";
  RestartAsIfKilled(kHour);
  EXPECT_NEAR(Now(), start + 2 * kHour, 2 * kStart) << "at a start after a kill";
  Reboot(kHour);
  EXPECT_NEAR(Now(), start + 3 * kHour - kDay, 3 * kStart) << "after a restart of the device";
  MoveDeviceClock(kDay);
  Restart();
  EXPECT_NEAR(Now(), start + 3 * kHour - kDay, 4 * kStart) << "put right, before the next restart of the device";
}

TEST_F(AcrossRebootsTest, StaminaTakenWhileTheClockRanAheadIsGivenOnce) {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  const double fourHours = 4 * kHour / constants.RecoverPowerTime * constants.RecoverPowerNum;
  ASSERT_LE(fourHours, constants.UserMaxPowerNum) << "a cycle must not reach beyond a full bar";
  int gained = 0;
  const auto takeAll = [&] {
    gained += User().Power();
    User().ChangePower(-User().Power());
    Step();
  };
  takeAll();
  gained = 0;
  // The bar fills while the clock runs ahead, and is spent once it is right again.
  for (int cycle = 0; cycle < 3; ++cycle) {
    MoveDeviceClock(4 * kHour);
    Reboot();
    gained += User().Power();
    MoveDeviceClock(-4 * kHour);
    Reboot();
    User().ChangePower(-User().Power());
    Step();
  }
  EXPECT_GE(gained, fourHours - 1) << "a clock run ahead cannot be told from time that passed";
  EXPECT_LE(gained, fourHours + 1);

  // What was taken ahead is then waited for, and no more.
  Restart(4 * kHour);
  EXPECT_LE(User().Power(), 1);
  takeAll();
  Restart(4 * kHour);
  EXPECT_NEAR(User().Power(), fourHours, 1);
}

// Each is stamped while the clock runs two days ahead, which is then put right.
const struct {
  const char* what;
  void (*stamp)();
  bool (*isBack)();
} kStamps[] = {
    {"ad boxes' cooldown", [] { Mall().BoxLastWatchAdTime = Saturate(Now()); },
     [] { return GetSystem<MallSystem>().BoxCooldownSeconds() <= ConfigManager::Constants().WatchBoxADCD; }},
    {"free draw", [] { GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId)->SetLastFreeUseTime(Saturate(Now())); },
     [] { return GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId)->LastFreeUseTime() <= Now(); }},
    {"over-charge offer's first day", [] { User().OverChargeActivateUnixTime = Now(); },
     [] { return User().OverChargeActivateUnixTime <= Now(); }},
    {"newbie period's first day", [] { User().NewbieTaskUnixTime = Now(); },
     [] { return User().NewbieTaskUnixTime <= Now() && User().IsUnLockDay(1) && !User().IsUnLockDay(2); }},
};

TEST_F(AcrossRebootsTest, EveryStampOfThePastThatLiesAheadIsBroughtBack) {
  MoveDeviceClock(2 * kDay);
  Reboot();
  for (const auto& stamp : kStamps) stamp.stamp();
  User().SaveData();
  Mall().SaveData();
  Step();
  MoveDeviceClock(-2 * kDay);
  Reboot(10);
  for (const auto& stamp : kStamps) EXPECT_TRUE(stamp.isBack()) << stamp.what;
}

}  // namespace
}  // namespace Game
