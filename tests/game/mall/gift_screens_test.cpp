/*
 * Drives the gift screens of the mall: bundles by kind, the overflow popup, pushed gifts with a
 * time limit, and the recharge rewards claimed by day. Tests open a screen, pay through the
 * payment sheet or deliver a product directly, and check that the screen follows what is still on
 * sale. Several cancel a payment first, to see that the retry buys the page shown. The clock is
 * jumped to reach expiries and day changes.
 */
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/mall/gifts/bundle_view.h"
#include "game/mall/gifts/over_charge_view.h"
#include "game/mall/gifts/push_gift_list_view.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/push/push_gift_system.h"
#include "mall_test.h"

namespace Game {
namespace {

using testing::Contains;

constexpr const char* kSoldOut = "礼包已经售罄啦，道友敬请期待新的礼包上架";

class GiftScreensTest : public MallTest {
 protected:
  void OpenBundles(cfg::BundleType kind) { Open<BundleView>(BundleViewParam{.BundleType = kind}); }
  bool ComesToShow(std::string_view text) {
    return WaitUntil([&] { return Shows(text); });
  }
  // Gives 6402 the same PushType as 6401, so that one check at level 20 pushes both, and a
  // duration of one hour, so that it can expire before the other.
  void PushTwoGifts(bool isPopup) {
    PatchRow(&cfg::Tables::PushGift, "6402", [](auto& row) {
      row.PushType = ConfigManager::Tables().PushGift.Get("6401").PushType;
      row.Duration = kHour;
    });
    GetModel<VitalSpiritModel>().Level = 20;
    GetSystem<PushGiftSystem>().CheckPushGift(isPopup);
    StepSeconds(1);
  }
  // Days count from 1 and cells from 0. The screen must be open and its list filled, as nothing
  // here checks the view or the cell.
  static GiftItem& Day(int day) { return *GetSingletonView<OverChargeView>()->ui->Gifts->CellAt<GiftItem>(day - 1); }
};

TEST_F(GiftScreensTest, ARetryAfterACancelledPaymentBuysTheBundleThatIsShown) {
  // Moves a bundle of another kind among the talents, so that three pages remain after one is
  // bought.
  PatchRow(&cfg::Tables::ItemBundle, "6303", [](auto& row) { row.Type = cfg::BundleType::Talent; });
  OpenBundles(cfg::BundleType::Weapon);
  // Opening another kind after this one checks that the screen starts on the new kind's first
  // page, where LeftBtn cannot be tapped.
  CloseView<BundleView>();
  OpenBundles(cfg::BundleType::Talent);
  EXPECT_TRUE(Shows("开蒙书箱"));
  EXPECT_FALSE(Tap("BundleView/LeftBtn"));

  Click("BundleView/RightBtn");
  ClickText("30元");
  Click("PaymentSheetView/cancelButton");
  // The cancelled sheet was for the second page, 6202. The retry must buy that one and not 6201,
  // the first page.
  Click("BundleView/BuyBtn");
  Pay();
  EXPECT_TRUE(Model().ItemBundleStatusDict.at("6202"));
  EXPECT_FALSE(Model().ItemBundleStatusDict.at("6201"));

  EXPECT_TRUE(Shows("6元"));
  Click("BundleView/RightBtn");
  EXPECT_TRUE(Shows("半座藏经洞"));
  Click("BundleView/RightBtn");
  EXPECT_TRUE(Shows("镇楼之料"));
  EXPECT_FALSE(Tap("BundleView/RightBtn"));

  for (const char* id : {"6201", "6203", "6303"}) Deliver(id);
  EXPECT_TRUE(WaitUntil([] { return !IsViewOpen<BundleView>(); }));
  EXPECT_THAT(TakeToasts(), Contains(kSoldOut));
}

TEST_F(GiftScreensTest, OnlyLeavingTheDrawBundlesUnableToDrawOffersARecharge) {
  constexpr int kPrice = 50;
  // The two draws cost 100 and 50. Holding 50 still pays for the cheaper one, so no recharge is
  // offered; at 49 neither can be paid.
  GetSystem<LuckySystem>().Cost1 = {kLingYu, 2 * kPrice};
  GetSystem<LuckySystem>().Cost2 = {kLingYu, kPrice};
  const auto isAsked = [this](cfg::BundleType kind, int held) {
    SetCount(kLingYu, held);
    OpenBundles(kind);
    Click("BundleView/close_button");
    StepSeconds(1);
    return Shows("灵玉不足是否前往充值界面");
  };
  EXPECT_FALSE(isAsked(cfg::BundleType::Talent, 0));
  EXPECT_FALSE(isAsked(cfg::BundleType::Gacha, kPrice));
  EXPECT_TRUE(isAsked(cfg::BundleType::Gacha, kPrice - 1));
  Click("UIAlertView/btnConfirm");
  EXPECT_TRUE(WaitUntil([] { return IsViewOpen<RechargeView>(); }));
}

TEST_F(GiftScreensTest, TheOverflowPopupSellsThePageShownAndClosesWithTheLastGift) {
  constexpr int kGiftsContent = 5;
  GetModel<VitalSpiritModel>().SetUnlockDict(kGiftsContent, true);
  Mall().OpenBundleView();
  Click("OverFlowGiftView/RightBtn");
  EXPECT_THAT(Model().NewGiftList, testing::ElementsAre("6003", "6004"));
  ClickText("30元");
  Click("PaymentSheetView/cancelButton");
  // Read after the cancelled payment, so the 300 below comes from the retry alone.
  const int held = Count(kLingYu);
  Click("OverFlowGiftView/BuyBtn");
  Pay();
  EXPECT_EQ(Count(kLingYu), held + 300);
  EXPECT_TRUE(Shows("小满的药篓"));

  // These are the gifts left after the purchase; with the last one gone the whole activity screen
  // has to close.
  for (const char* id : {"6001", "6003", "6004"}) Deliver(id);
  EXPECT_TRUE(WaitUntil([] { return !IsViewOpen<ActivityMainView>(); }));
  EXPECT_THAT(TakeToasts(), Contains(kSoldOut));
}

TEST_F(GiftScreensTest, GiftsPushedTogetherGetAPopupEachUntilOneIsBought) {
  PushTwoGifts(true);
  EXPECT_TRUE(Shows("渐入佳境"));
  EXPECT_TRUE(Shows("阁中拾遗"));
  ClickText("18元");
  Pay();
  EXPECT_FALSE(GetSystem<PushGiftSystem>().IsOnSale("6402"));
  // No popup is left, not even that of the gift that was not bought.
  EXPECT_FALSE(SceneObject::FindActive("PushGiftView"));
}

TEST_F(GiftScreensTest, ThePushedListCountsDownAndDropsWhatExpiresOrIsBought) {
  PushTwoGifts(false);
  const Handle<RecyclingList> gifts = Open<PushGiftListView>()->ui->Gifts;
  JumpClock(kHour / 2);
  // A few seconds have passed since the push, so the half hour left reads 00:29:50 to 00:29:59.
  EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("00:29:5.后礼包消失")));
  JumpClock(kHour / 2);
  EXPECT_EQ(gifts->ItemCount(), 1);
  ClickText("6元");
  Pay();
  EXPECT_EQ(gifts->ItemCount(), 0);

  // With this switch off the list holds 4 gifts, and none of them has a countdown.
  SetSwitches({.monthCard = false});
  Open<PushGiftListView>();
  StepSeconds(1);
  EXPECT_EQ(gifts->ItemCount(), 4);
  EXPECT_THAT(Texts(), testing::Each(testing::Not(testing::HasSubstr("后礼包消失"))));
}

TEST_F(GiftScreensTest, ARechargeRewardIsPaidOnceAndNotBeforeItsLocalDay) {
  Restart(16 * kHour);  // 02:00, when the UTC date is still yesterday's
  Open<OverChargeView>();
  ASSERT_TRUE(ComesToShow("第一日"));
  EXPECT_THAT(Texts(), Contains(testing::HasSubstr("(0/30)")));
  EXPECT_FALSE(Tap(Day(1).GetBtn));

  Mall().PayBuyProduct("6002");
  Pay();
  Open<OverChargeView>();
  ASSERT_TRUE(ComesToShow("领取"));
  Click(Day(2).GetBtn);
  EXPECT_THAT(TakeToasts(), Contains("时间未到"));

  // Read after the purchase, so that only the claimed rewards count: 300 for each day.
  const int held = Count(kLingYu);
  Click(Day(1).GetBtn);
  Day(1).GetBtn->onClick.Invoke();  // a second tap, before the dialog covers the button
  EXPECT_THAT(TakeToasts(), Contains("已领取"));
  DismissGains();
  EXPECT_EQ(Count(kLingYu), held + 300);

  // From 02:00 this leads to 23:00 local time, with just under an hour to midnight. A countdown to
  // the end of the UTC day would show another hour.
  JumpClock(21 * kHour);
  EXPECT_THAT(Texts(), Contains(testing::StartsWith("00:59:")));
  JumpClock(kHour);
  Click(Day(2).GetBtn);
  DismissGains();
  RestartAsIfKilled();
  EXPECT_THAT(GetModel<UserModel>().ReceiveRewardList, testing::ElementsAre(1, 2));
  EXPECT_EQ(Count(kLingYu), held + 600);
}

}  // namespace
}  // namespace Game
