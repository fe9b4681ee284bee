// Every stamp that the archive keeps, set to a number that no date can hold, as anyone who knows the shipped password
// can: the start goes on from the very copy, the stamp reads as never made, and nothing that reads it throws.
#include "framework/utils/time_util.h"
#include "game/boot/game_settings.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/mall_system.h"
#include "game/mall/push/push_gift_model.h"
#include "game/progression/achievements/achievement_main_view.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/user/user_model.h"
#include "game/state/user/user_system.h"
#include "storage/archive/archive_files.h"
#include "support/game_test.h"

namespace Game {
namespace {

class UndatedStampsTest : public GameTest {
 protected:
  UndatedStampsTest() { UseTables(R"(PushGift: [{ID: "6401", Param: [0, 1]}])"); }

  ArchiveFiles Archive() { return {SaveFolder(), GameSettings::Load(options.settings).archivePassword}; }
  // Whatever reads a stamp, as the screens and rules of play do.
  void ReadEveryStamp();
};

// Where a stamp lies: a field of a record, or each value of a map that the field holds.
struct KeptStamp {
  const char* record;
  const char* field;
  bool isWhole = false;  // a 64-bit whole number, which a real number of its size would not decode into
  bool isMap = false;
  const char* key = nullptr;  // of a map that a new account leaves empty
};

const KeptStamp kStamps[] = {
    {"TaskSaveData", "LastRefreshTaskUnixTIme"},
    {"MysteryData", "QuickUnixTime"},
    {"MysteryData", "OnHookUnixTime"},
    {"PushGiftSaveData", "PushGiftRefresh"},
    {"PushGiftSaveData", "PushGiftDataUnixTimeDict", false, true},
    {"UserSaveData", "NextDayUnixTime"},
    {"UserSaveData", "NextPowerRefreshTime"},
    {"UserSaveData", "PowerRecoveredUntil"},
    {"UserSaveData", "NewbieTaskUnixTime"},
    {"UserSaveData", "NewbieTaskEndUnixTime"},
    {"UserSaveData", "OverChargeActivateUnixTime"},
    {"MallModeData", "BoxLastWatchAdTime", true},
    {"MallModeData", "BoxAdResetTime", true},
    {"MallModeData", "MonthPrivilegeEndTime"},
    {"MallModeData", "MonthTodayWatchAdAdTime", true},
    {"MallModeData", "CollectMallRefreshTime"},
    {"MallModeData", "LingYuMallRefreshTime"},
    {"MallModeData", "LimitedMallRefreshTime"},
    {"MallModeData", "LastRefreshTime"},
    {"MallModeData", "WeeklyVIPEndTime"},
    {"MallModeData", "NewMonthlyVIPEndTime"},
    {"MallModeData", "SeasonalVIPEndTime"},
    {"LuckySaveData", "LastFreeUseTimes", true, true, "1001"},
    {"AchieveModelData", "AchieveDict", false, true},
};

JsonValue Undated(const KeptStamp& stamp, bool isPast) {
  if (stamp.isWhole) return JsonValue(isPast ? std::int64_t{-9'000'000'000'000'000'000} : 9'000'000'000'000'000'000);
  return JsonValue(isPast ? -1e300 : 1e300);
}

void UndatedStampsTest::ReadEveryStamp() {
  auto& mall = GetModel<MallModel>();
  EXPECT_FALSE(mall.MonthPrivilege()) << "an end that no date holds has passed";
  for (int pass = 0; pass < VipPass::Permanent; ++pass) EXPECT_FALSE(mall.NewVIPStatus(pass));
  mall.GetMonthPrivilegeDay();
  mall.GetWeeklyVIPDay();
  mall.GetNewMonthlyVIPDay();
  mall.GetSeasonalVIPDay();
  mall.UpdateBoxAdInfo();
  GetSystem<MallSystem>().UpdateMonthCardInfo();
  mall.ExtendPass(VipPass::Weekly);
  GetModel<UserModel>().IsUnLockDay(1);
  GetSystem<UserSystem>().HasOverChargeGiftToClaim();
  GetSystem<UserSystem>().IsShow();
  GetModel<MysteryModel>().SetPromptlyNum();
  GetSystem<MysterySystem>().GetOnHookTime();
  GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId);
  GetModel<PushGiftModel>().Reset();
  Open<AchievementMainView>();
}

TEST_F(UndatedStampsTest, ReadAsNeverMadeAndStopNoStart) {
  for (const bool isPast : {false, true}) {
    for (const KeptStamp& stamp : kStamps) {
      SCOPED_TRACE(fmt::format("{}.{}, {}", stamp.record, stamp.field, isPast ? "far past" : "far future"));
      StartNewAccount();
      Quit();
      ArchiveFiles files = Archive();
      JsonValue records = files.Load().records.Tree();
      JsonValue record = JsonValue::Parse(records.Find(stamp.record)->Dump());
      if (stamp.isMap) {
        JsonValue map = *record.Find(stamp.field);
        if (stamp.key) map.Set(stamp.key, Undated(stamp, isPast));
        ASSERT_FALSE(map.AsObject().empty());
        for (const auto& member : map.AsObject()) map.Set(member.key, Undated(stamp, isPast));
        record.Set(stamp.field, map);
      } else {
        record.Set(stamp.field, Undated(stamp, isPast));
      }
      records.Set(stamp.record, record);
      files.Write(records);

      Boot();
      EXPECT_FALSE(Shows("存档已恢复")) << "the backup holds the same stamp as often as not";
      ReadEveryStamp();
      Step(3);
      Quit();

      const JsonValue kept = JsonValue::Parse(Archive().Load().records.Tree().Find(stamp.record)->Dump());
      const JsonValue& field = *kept.Find(stamp.field);
      if (stamp.isMap) {
        for (const auto& member : field.AsObject()) EXPECT_TRUE(TimeUtil::IsDated(member.value.AsReal()));
      } else {
        EXPECT_TRUE(TimeUtil::IsDated(field.AsReal()));
      }
      Boot();
    }
  }
}

}  // namespace
}  // namespace Game
