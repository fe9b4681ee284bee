// Every count that starts again each day or period, against a clock that is set back, runs ahead and is put right, as
// the game sees it from the first start after a restart of the device.
#include "framework/utils/time_util.h"
#include "game/boot/game_settings.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/mall_system.h"
#include "game/mall/push/push_gift_model.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/user/user_model.h"
#include "storage/archive/archive_files.h"
#include "support/game_test.h"

namespace Game {
namespace {

constexpr int kDailyTask = 9901;
constexpr const char* kDailyGift = "6401";

class DailyCountsTest : public GameTest {
 protected:
  DailyCountsTest() {
    UseTables(R"(
      TaskData: [{ID: 9901, Type: Daily, TaskTypeStr: ADBox, TaskDataAndReward: [[{ADBox: 1}, {10008: 1}, {}]]}]
      PushGift: [{ID: "6401", Param: [0, 1]}]
      CardMall: [{ID: "2001", AdFreeCount: 2}]
    )");
  }

  static double Now() { return TimeUtil::CurrentUnixTime(); }
  static double NextLocalMidnight() {
    return TimeUtil::ToUnixTime(TimeUtil::ToZeroOfTheDay(TimeUtil::LocalNow()).AddDays(1));
  }
};

enum class Day { Local, Utc };

struct DailyCount {
  const char* name;
  Day day;
  // Spends today's count, through the check of the day that play would pass first.
  void (*spend)();
  // Checks the day as play would, and tells whether the count has started again.
  bool (*isAfresh)();
  // When the count starts again next, for those that keep it.
  double (*nextStart)() = nullptr;
};

MallModel& Mall() {
  return GetModel<MallModel>();
}
std::string DailyTaskKey() {
  return GetSystem<TaskSystem>().GetTaskById(kDailyTask)->TaskIdStr;
}

const DailyCount kCounts[] = {
    {"mystery quick claims", Day::Local,
     [] {
       auto& mystery = GetModel<MysteryModel>();
       mystery.SetPromptlyNum();
       mystery.Count = 3;
       mystery.SaveData();
     },
     [] {
       GetModel<MysteryModel>().SetPromptlyNum();
       return GetModel<MysteryModel>().Count == 0;
     }},
    {"chapter mode's day", Day::Local,
     [] {
       auto& chapters = GetModel<DovOrozOvoModel>();
       chapters.AddDailyChallengeTimes();
       chapters.ChangeClearStats(1, 1);
       chapters.SetHasGetRewardDict(1, true);
     },
     [] {
       auto& chapters = GetModel<DovOrozOvoModel>();
       const bool isAfresh = chapters.GetDailyChallengeTimes() == 0;
       EXPECT_EQ(isAfresh, chapters.DifficultyDict.GetOr(1) == 0);
       EXPECT_EQ(isAfresh, !chapters.HasGetRewardDict.GetOr(1));
       return isAfresh;
     },
     [] { return TimeUtil::CurrentUnixTime() + GetSystem<DovOrozOvoSystem>().GetNewRefreshTime(); }},
    {"vital spirit's resets", Day::Local,
     [] {
       auto& spirit = GetModel<VitalSpiritModel>();
       spirit.UpdateRefreshStatus();
       spirit.refreshTimes = 0;
       spirit.SaveData();
     },
     [] {
       GetModel<VitalSpiritModel>().UpdateRefreshStatus();
       return GetModel<VitalSpiritModel>().refreshTimes == 1;
     }},
    {"daily task", Day::Local, [] { GetModel<TaskModel>().SetTaskConTypeCurProgressDict(DailyTaskKey(), 1, true); },
     [] { return GetModel<TaskModel>().GetTaskConTypeCurProgressDict(DailyTaskKey()) == 0; }},
    {"stamina bought and watched for", Day::Local,
     [] {
       GetModel<UserModel>().CurWatchAdPowerCount = 1;
       GetModel<UserModel>().SaveData();
     },
     [] { return GetModel<UserModel>().CurWatchAdPowerCount == 0; },
     [] { return GetModel<UserModel>().NextDayUnixTime; }},
    {"ad boxes", Day::Local,
     [] {
       Mall().UpdateBoxAdInfo();
       Mall().GetSafeBoxWatchAdLeftNumDict()[cfg::ADBoxType::LingYu] = 0;
       Mall().SaveData();
     },
     [] {
       Mall().UpdateBoxAdInfo();
       return Mall().GetBoxADLeftNum(cfg::ADBoxType::LingYu) > 0;
     },
     [] { return static_cast<double>(Mall().BoxAdResetTime); }},
    {"month card's waivers", Day::Local,
     [] {
       GetSystem<MallSystem>().UpdateMonthCardInfo();
       Mall().MonthTodayWatchAdLeftCount = 0;
       Mall().SaveData();
     },
     [] {
       GetSystem<MallSystem>().UpdateMonthCardInfo();
       return Mall().MonthTodayWatchAdLeftCount == 2;
     }},
    {"passes' daily rewards", Day::Utc,
     [] {
       Mall().IsGetWeeklyVIPReward = true;
       Mall().SaveData();
     },
     [] { return !Mall().IsGetWeeklyVIPReward; }},
    {"pushed gift's daily pushes", Day::Utc,
     [] {
       GetModel<PushGiftModel>().PushGiftDataVeryDayDict[kDailyGift] = 1;
       GetModel<PushGiftModel>().SaveData();
     },
     [] { return GetModel<PushGiftModel>().PushGiftDataVeryDayDict.GetOr(kDailyGift) == 0; }},
};

// Where each count that turns at local midnight keeps the stamp of its day, beside the date it kept.
const struct {
  const char* count;
  const char* record;
  const char* stamp;
} kStampsOfTheDay[] = {
    {"mystery quick claims", "MysteryData", "QuickUnixTime"},
    {"chapter mode's day", "DovOrozOvoData", "LastLoginTime"},
    {"vital spirit's resets", "VitalPresistData", "LastRefreshSpiritTime"},
    {"daily task", "TaskSaveData", "LastRefreshTaskUnixTIme"},
    {"stamina bought and watched for", "UserSaveData", "NextDayUnixTime"},
    {"ad boxes", "MallModeData", "BoxAdResetTime"},
    {"month card's waivers", "MallModeData", "MonthTodayWatchAdAdTime"},
};

// A stamp a day later, in the form it was kept in: a date's text, a whole number or a real one.
JsonValue MovedOnADay(const JsonValue& stamp) {
  const std::string text = stamp.Dump();
  if (text.starts_with('"')) return JsonValue(DateTime::TryParse(stamp.AsString()).value().AddDays(1).ToIsoString());
  if (text.find_first_of(".eE") == std::string::npos) {
    return JsonValue(stamp.AsInteger() + static_cast<std::int64_t>(HeadlessGame::kDay));
  }
  return JsonValue(stamp.AsReal() + HeadlessGame::kDay);
}

// From the first start, Monday 10:00 local time and 02:00 UTC. Each step quits, lets real time pass or sets the clock,
// and starts again. A step that sets the clock restarts the device too, so the floor it meets is not moved on.
const struct {
  const char* what;
  double clockMove;
  double wait;
  bool isLocalAfresh;
  bool isUtcAfresh;
} kSteps[] = {
    {"later the same day", 0, 1 * HeadlessGame::kHour, false, false},
    {"set back within the day", -2 * HeadlessGame::kHour, 0, false, false},
    {"run two days ahead", 2 * HeadlessGame::kDay, 0, true, true},
    {"put right", -2 * HeadlessGame::kDay, 0, false, false},
    {"the next local midnight", 0, 15 * HeadlessGame::kHour + 60, true, false},
    {"the next midnight in UTC", 0, 8 * HeadlessGame::kHour, false, true},
    {"the local midnight after", 0, 16 * HeadlessGame::kHour, true, false},
    {"the midnight in UTC after", 0, 8 * HeadlessGame::kHour, false, true},
};

TEST_F(DailyCountsTest, AClockPutRightCountsEveryLaterDayOnceAndSettingItBackGivesNothing) {
  for (const DailyCount& count : kCounts) count.spend();
  for (const auto& [what, clockMove, wait, isLocalAfresh, isUtcAfresh] : kSteps) {
    if (clockMove != 0) {
      MoveDeviceClock(clockMove);
      Reboot(wait);
    } else {
      Restart(wait);
    }
    for (const DailyCount& count : kCounts) {
      SCOPED_TRACE(fmt::format("{}: {}", what, count.name));
      EXPECT_EQ(count.isAfresh(), count.day == Day::Local ? isLocalAfresh : isUtcAfresh);
      if (count.nextStart) EXPECT_NEAR(count.nextStart(), NextLocalMidnight(), 1);
      count.spend();
    }
  }
}

// The build before knows nothing of the kept dates: on a later day it turns each count by its stamp alone and moves the
// stamp on, and the day's counts are spent under it. This build, started later that day, gives none of them again.
TEST_F(DailyCountsTest, ADayThatABuildBlindToTheKeptDateTurnedIsNotGivenAgain) {
  for (const DailyCount& count : kCounts) count.spend();
  Quit();
  ArchiveFiles files(SaveFolder(), GameSettings::Load(options.settings).archivePassword);
  JsonValue records = files.Load().records.Tree();
  for (const DailyCount& count : kCounts) {
    if (count.day != Day::Local) continue;
    const auto* kept = std::ranges::find_if(kStampsOfTheDay,
                                            [&](const auto& row) { return std::string_view(row.count) == count.name; });
    ASSERT_NE(kept, std::end(kStampsOfTheDay)) << count.name << " keeps its day somewhere this test does not know";
    JsonValue record = JsonValue::Parse(records.Find(kept->record)->Dump());
    record.Set(kept->stamp, MovedOnADay(*record.Find(kept->stamp)));
    records.Set(kept->record, record);
  }
  files.Write(records);

  Restart(kDay + kHour);
  for (const DailyCount& count : kCounts) {
    if (count.day == Day::Local) EXPECT_FALSE(count.isAfresh()) << count.name << ", the day the build before turned";
  }
  Restart(kDay);
  for (const DailyCount& count : kCounts) {
    if (count.day == Day::Local) EXPECT_TRUE(count.isAfresh()) << count.name << ", the day after";
  }
}

TEST_F(DailyCountsTest, PeriodicCountsRunOnFromAClockThatRanAheadAndWasPutRight) {
  const auto spendFreeDraw = [] {
    GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId)->SetLastFreeUseTime(Saturate(Now()));
  };
  const auto hasFreeDraw = [] { return GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId); };
  const double freeDrawWait = ConfigManager::Tables().Pool.Get(kLuckyPoolId).FreeRecoverTime;
  // The points store refreshes every eight hours from midnight, the limited store at midnight.
  const double points = kFirstStartTime + 6 * kHour;
  const double limited = kFirstStartTime + 14 * kHour;

  spendFreeDraw();
  MoveDeviceClock(-kHour);
  Reboot();
  EXPECT_FALSE(hasFreeDraw()) << "set back";
  EXPECT_EQ(Mall().CollectMallRefreshTime, points);
  EXPECT_EQ(Mall().LimitedMallRefreshTime, limited);

  MoveDeviceClock(kHour + 2 * kDay);
  Reboot();
  spendFreeDraw();
  EXPECT_EQ(Mall().CollectMallRefreshTime, points + 2 * kDay);
  MoveDeviceClock(-2 * kDay);
  Reboot();
  EXPECT_FALSE(hasFreeDraw()) << "put right, the game goes on two days ahead";
  EXPECT_EQ(Mall().CollectMallRefreshTime, points + 2 * kDay);
  EXPECT_EQ(Mall().LimitedMallRefreshTime, limited + 2 * kDay);
  Restart(freeDrawWait - 60);
  EXPECT_FALSE(hasFreeDraw());
  Restart(60);
  EXPECT_TRUE(hasFreeDraw()) << "a full wait after it was drawn";
}

}  // namespace
}  // namespace Game
