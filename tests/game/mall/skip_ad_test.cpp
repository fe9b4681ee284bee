#include "game/mall/repetition/quick_repetition_view.h"
#include "game/mall/rules/midnight.h"
#include "game/state/user/user_model.h"
#include "mall_test.h"

namespace Game {
namespace {

using cfg::ADBoxType;
using testing::Contains;
using testing::TestParamInfo;
using testing::Values;
using testing::WithParamInterface;

constexpr std::string_view kRefused = "可用次数已变，未消耗万能券";

// What the skip-ad chooser pays for, and how what was left changes between its opening and the confirmation.
struct ChooserCase {
  std::string name;
  bool isBoxes;  // the one-key claim of the mystery boxes, else the quick repetition
  enum { kLowered, kUnchanged, kRaised } change;
  int chosen;  // the most the chooser offers when it opens
  int done;    // what the confirmation can still do
};

void PrintTo(const ChooserCase& test, std::ostream* out) {
  *out << test.name;
}

class SkipAdChooserTest : public MallTest, public WithParamInterface<ChooserCase> {
 protected:
  SkipAdChooserTest() {
    // Every box opened gives one jade, and every life repeated costs ten stamina, which does not come back.
    UseTables(R"(
      Vertical: {ConsumePowerNum: 10, QuickRepetitionMaxNum: 3, UserMaxPowerNum: 1000, RecoverPowerNum: 0}
      AdBoxSetting: [{for: {n: 1..5}, ID: n, DayWatchTimes: 3, GetTimes: 1}]
      CardMall: [{ID: 2001, AddQucikRepetitionNum: 2}, {ID: 2004, AddTreasureBoxCount: 0, AddQucikRepetitionNum: 0},
                 {ID: 2006, AddTreasureBoxCount: 1, AddPartnerRelicCount: 2, AddQucikRepetitionNum: 0}]
      replace: [LingYuBoxReward, UniversalReward, WeaponReward, GiftReward, DanyaoReward]
      LingYuBoxReward: [{ID: 1, ItemID: 10008, RewardNum: 1, Weight: 1}]
      UniversalReward: [{ID: 1, ItemID: 10008, RewardNum: 1, Weight: 1}]
      WeaponReward: [{ID: 1, ItemID: 10008, RewardNum: 1, Weight: 1}]
      GiftReward: [{ID: 1, ItemID: 10008, RewardNum: 1, Weight: 1}]
      DanyaoReward: [{ID: 1, ItemID: 10008, RewardNum: 1, Weight: 1}]
    )");
  }

  static UserModel& User() { return GetModel<UserModel>(); }

  // A pass bought today adds boxes that the next day's refill does not repeat; a month card that ends tonight takes
  // its repetitions with it. Whatever was used today comes back at midnight.
  void OpenChooser(const ChooserCase& test) {
    if (test.isBoxes) {
      Deliver(test.change == ChooserCase::kLowered ? "2006" : "2004");  // any pass shows the one-key claim
      if (test.change == ChooserCase::kRaised) {
        for (int type = 1; type <= 5; ++type) Model().BoxWatchAdLeftNumDict[static_cast<ADBoxType>(type)] = 1;
      }
      Open<LimitedMallView>(LimitedMallViewParam{.CurIndex = LimitedMallViewParam::kBoxesPage});
      ClickText("一键领取");
    } else {
      if (test.change == ChooserCase::kLowered) Model().MonthPrivilegeEndTime = LocalMidnight(Now(), 1);
      if (test.change == ChooserCase::kRaised) User().CurQuickRepetitionNum = 2;
      Open<QuickRepetitionView>(QuickRepetitionViewParam{});
      Click("ManyBtn");
    }
    ASSERT_TRUE(WaitUntil([] { return IsViewOpen<SkipAdConsumeView>(); }));
    Click("MinusButton");  // wraps round to the most
  }

  // Boxes opened, or lives repeated.
  int Done(const ChooserCase& test) const {
    return test.isBoxes ? Count(kLingYu) - jadeBefore : (powerBefore - User().Power()) / 10;
  }

  static double Now() { return TimeUtil::CurrentUnixTime(); }

  int jadeBefore = 0;
  int powerBefore = 500;
};

TEST_P(SkipAdChooserTest, SpendsOneCardForEachThingDoneWhenConfirmed) {
  const ChooserCase& test = GetParam();
  SetCount(kVoucherItemId, 40);
  User().ChangePower(powerBefore - User().Power());
  jadeBefore = Count(kLingYu);
  OpenChooser(test);
  ASSERT_EQ(test.isBoxes ? Mall().GetRewardRemainingTime() : QuickRepetition::Affordable(), test.chosen);

  // The popup waits over midnight, or an hour when nothing is to change.
  JumpClock(test.change == ChooserCase::kUnchanged ? kHour : LocalMidnight(Now(), 1) - Now() + 60);
  TakeToasts();
  Click("ConfirmButton");
  if (WaitUntil([] { return IsViewOpen<GainsDialogView>(); })) DismissGains();

  EXPECT_EQ(Done(test), test.done);
  EXPECT_EQ(40 - Count(kVoucherItemId), test.done);
  if (test.done == 0) EXPECT_THAT(TakeToasts(), Contains(kRefused));
}

INSTANTIATE_TEST_SUITE_P(Changes, SkipAdChooserTest,
                         Values(ChooserCase{"BoxesOfAPassBoughtYesterday", true, ChooserCase::kLowered, 30, 0},
                                ChooserCase{"BoxesAsTheyWere", true, ChooserCase::kUnchanged, 15, 15},
                                ChooserCase{"BoxesRefilled", true, ChooserCase::kRaised, 5, 5},
                                ChooserCase{"RepetitionsOfAMonthCardThatEnded", false, ChooserCase::kLowered, 5, 0},
                                ChooserCase{"RepetitionsAsTheyWere", false, ChooserCase::kUnchanged, 3, 3},
                                ChooserCase{"RepetitionsOfANewDay", false, ChooserCase::kRaised, 1, 1}),
                         [](const TestParamInfo<ChooserCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Game
