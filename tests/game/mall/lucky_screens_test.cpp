/*
 * Drives the lucky draw and quick repetition screens through their buttons and checks shown texts,
 * toasts and item counts. Each fixture first fixes the configuration its tests rely on, so prizes
 * and costs are exact numbers. Steps within a test build on each other: what one draw or run
 * spends decides what the next click can do.
 */
#include "game/mall/lucky/lucky_much_result_view.h"
#include "game/mall/lucky/lucky_result_view.h"
#include "game/mall/lucky/lucky_view.h"
#include "game/mall/repetition/quick_repetition_view.h"
#include "game/state/user/user_system.h"
#include "mall_test.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LuckyScreensTest : public MallTest {
 protected:
  static constexpr int kTicket = 900, kCommon = 901, kRare = 902;

  LuckyScreensTest() {
    UseTables(R"(
      Item: [{ID: 900}, {ID: 901, Quality: B}, {ID: 902, Quality: SS}]
      Pool:
        - {ID: 1001, OneCost: {900: 1}, TenCost: {900: 10}, HundredCost: {900: 100}, OneCost2: {10008: 30},
           TenCost2: {10008: 280}, HundredCost2: {10008: 2700}, MinTenSSCount: 1, FreeRecoverTime: 3600}
    )");
    // Only the guarantee gives the rare good.
    PatchTables([](cfg::Tables& tables) {
      // Zero weights rule out every row until the two below are switched back on, which makes
      // draws predictable.
      for (auto& row : tables.Goods.DataList) {
        row.Weight = row.TenWeight = 0;
        row.ItemID = kCommon;
        row.RewardNum = 2;
      }
      // Row 0 is now the sole ordinary prize and row 1 the sole guaranteed one. With MinTenSSCount
      // 1, ten draws give nine commons and one rare, two items each.
      tables.Goods.DataList[0].Weight = 1;
      tables.Goods.DataList[1].TenWeight = 1;
      tables.Goods.DataList[1].ItemID = kRare;
    });
  }

  // Counts texts equal to the whole string, so a countdown ending in 免费 is not counted as the free
  // label.
  auto ShownCount(std::string_view text) { return std::ranges::count(Texts(), text); }
};

TEST_F(LuckyScreensTest, TheFreeDrawGivesWayToACountdownAndThePriceThatWouldBePaid) {
  SetCount(kLingYu, 30);
  Open<LuckyView>();
  EXPECT_EQ(ShownCount("免费"), 1);
  EXPECT_FALSE(Shows("后免费"));

  Click("oneBtn");
  EXPECT_FALSE(Tap("tenBtn"));
  ASSERT_TRUE(WaitUntil([&] { return Shows("再来1次"); }));
  // The last digit is left off so that a few seconds may pass after the 3600-second wait begins.
  EXPECT_TRUE(Shows("00:59:5"));
  EXPECT_EQ(ShownCount("30"), 2);  // held, and asked

  ClickText("再来1次");
  ASSERT_TRUE(WaitUntil([] { return !IsViewOpen<LuckyResultView>(); }));
  ClickText("确定");
  EXPECT_EQ(Count(kLingYu), 0);
  // The free draw and the paid one give two items each.
  EXPECT_EQ(Count(kCommon), 4);

  // Matches FreeRecoverTime, so the free draw is due again.
  JumpClock(3600);
  StepSeconds(2);
  EXPECT_EQ(ShownCount("免费"), 1);
}

TEST_F(LuckyScreensTest, ATenDrawShowsEachPrizeInItsColourAndAgainStartsAfresh) {
  SetCount(kTicket, 20);
  const auto lucky = Open<LuckyView>();
  Click("tenBtn");
  EXPECT_FALSE(lucky->OnTenBtnClick());
  StepSeconds(1.2);
  EXPECT_EQ(lucky->ui->tenSkeletons[0]->CurrentAnimation(), "flash3");
  EXPECT_EQ(lucky->ui->tenBoxs[0]->CurrentAnimation(), "lv4");
  EXPECT_EQ(lucky->ui->tenBoxs[9]->CurrentAnimation(), "lv1");

  // Catches the reveal with eight of ten prizes shown, when the button must still refuse a tap.
  ASSERT_TRUE(WaitUntil([&] { return ShownCount("x2") == 8; }));
  EXPECT_FALSE(Tap("moreButton"));
  Click("moreButton");
  ASSERT_TRUE(WaitUntil([&] { return ShownCount("x2") == 0; }));
  StepSeconds(5);
  EXPECT_EQ(ShownCount("x2"), 10);
  // Two ten-draws used up the 20 tickets, each giving one rare prize of two.
  EXPECT_EQ(Count(kRare), 4);

  SetCount(kLingYu, 0);
  SetSwitches({.pay = false});
  Click("moreButton");
  EXPECT_THAT(TakeToasts(), Contains("灵玉不足"));
  EXPECT_TRUE(IsViewOpen<LuckyResultView>());
}

TEST_F(LuckyScreensTest, AHundredDrawIsSummedAndALackOfJadeLeadsToBundlesOrElseRecharge) {
  SetCount(kLingYu, 2700);
  Open<LuckyView>();
  Click("hundredBtn");
  // Ninety commons and ten rares, two items each, are summed into 180 and 20.
  ASSERT_TRUE(WaitUntil([&] { return Shows("x180") && Shows("x20"); }));

  Click("moreButton");
  ASSERT_TRUE(WaitUntil([] { return IsViewOpen<BundleView>(); }));
  CloseView<BundleView>();

  // With every listed Gacha bundle delivered, the same shortage leads to the recharge prompt
  // instead.
  for (const auto& bundle : Mall().GetMallDataList(MallType::ItemBundle, cfg::BundleType::Gacha)) {
    Deliver(bundle.PackageId);
  }
  Click("moreButton");
  Click("UIAlertView/btnConfirm");
  EXPECT_TRUE(WaitUntil([] { return IsViewOpen<RechargeView>(); }));
}

class QuickRepetitionTest : public MallTest {
 protected:
  QuickRepetitionTest() {
    SetConstant(&cfg::VerticalDefine::ConsumePowerNum, 10);
    SetConstant(&cfg::VerticalDefine::QuickRepetitionMaxNum, 3);
  }

  static UserModel& User() { return GetModel<UserModel>(); }
  // ChangePower takes a difference, so the target is turned into one.
  static void SetPower(int power) { User().ChangePower(power - User().Power()); }
  static int ItemsHeld() {
    int held = 0;
    // Items with a non-empty Flag are left out of the sum.
    for (const Item* item : ItemHelper::GetItemList(OutsideBag)) held += item->Cfg->Flag.empty() ? Count(item->ID) : 0;
    return held;
  }
};

TEST_F(QuickRepetitionTest, PaysGoodsForStaminaUntilEitherThatOrTheDayRunsOut) {
  // Enough for one run at 10, leaving 9, which is too little for a second.
  SetPower(19);
  const int before = ItemsHeld();
  Open<QuickRepetitionView>(QuickRepetitionViewParam{});
  Click("OnceBtn");
  DismissGains();
  EXPECT_GT(ItemsHeld(), before);
  EXPECT_EQ(User().Power(), 9);
  EXPECT_TRUE(Shows("2/3"));
  // Clears earlier toasts, since ElementsAre accepts no extras.
  TakeToasts();
  Click("OnceBtn");
  EXPECT_THAT(TakeToasts(), ElementsAre("体力不足"));

  SetPower(50);
  SetCount(kVoucherItemId, 0);
  Click("ManyBtn");
  EXPECT_THAT(TakeToasts(), ElementsAre("免广告卡已用尽"));
  SetCount(kVoucherItemId, 5);
  Click("ManyBtn");
  // Raises the batch to two runs, costing two vouchers and 20 stamina and using up the day's
  // three.
  Click("PlusButton");
  Click("ConfirmButton");
  DismissGains();
  EXPECT_EQ(Count(kVoucherItemId), 3);
  EXPECT_EQ(User().Power(), 30);
  // Stamina is still 30, so only the daily limit can refuse this run.
  Click("OnceBtn");
  EXPECT_THAT(TakeToasts(), ElementsAre("今日次数已用完"));

  // The used-up count must survive a restart.
  Restart();
  EXPECT_EQ(QuickRepetition::LeftToday(), 0);
}

}  // namespace
}  // namespace Game
