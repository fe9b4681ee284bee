/*
 * Buys from the store's shelves by button and by direct call, and follows their limits, restocks
 * and currencies. The fixture's weights leave one possible entry on each of the two replaced
 * shelves, so prices and counts are known in advance: 80 points for 3 vouchers, and 8 LingYu for a
 * pack. Tests that restart or jump the clock rely on the game starting at 10:00 local time.
 */
#include "framework/utils/time_util.h"
#include "game/mall/store/mall_buy_tips_view.h"
#include "mall_test.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kTicket = kVoucherItemId;
constexpr int kMaterial = 10019;

class StoreTest : public MallTest {
 protected:
  // Each shelf has one entry: the rows without weight are never drawn.
  StoreTest() {
    UseTables(R"(
      Vertical: {CollectMallProductNum: 1, CollectMallRefreshTime: 28800, CollectMallRefreshDaoJuNum: 30,
                 LingYuMallProductNum: 1, LingYuMallRefreshTime: 28800, LimitedMallRefreshTime: 86400}
      replace: [CollectMall, LingYuMall]
      CollectMall:
        - {ID: 100, GiftContent: {10019: 1}, Price: 1}
        - {ID: 101, GiftContent: {10009: 3}, Price: 80, RestrictionsNum: 2, Weight: 1}
      LingYuMall:
        - {ID: 201, GiftName: 双份, GiftContent: {10009: 1, 10019: 2}, Price: 10, DiscountLabel: 折, DiscountPrice: 8, Weight: 1}
    )");
  }

  static int Points() { return ItemHelper::GetItemByFlag(ItemFlag::JiFen)->ID; }
  // The half second lets the view settle before a test looks for its texts or buttons.
  void OpenStore(int tab) {
    Open<StoreMainView>(StoreMainViewParam{.TabType = tab});
    StepSeconds(0.5);
  }
};

TEST_F(StoreTest, PointsBuyUpToTheLimitWhichOutlivesARestart) {
  WatchTasks();
  SetCount(kTicket, 0);
  // One point short of the price of 80, so the refusal must leave all 79.
  SetCount(Points(), 79);
  OpenStore(StoreMainViewParam::kCollectTab);
  Click("GridView/0/BuyBtn");
  EXPECT_THAT(TakeToasts(), ElementsAre("积分不足，购买失败"));
  EXPECT_EQ(Count(Points()), 79);
  EXPECT_TRUE(Shows("限购:2"));

  SetCount(Points(), 80);
  Click("GridView/0/BuyBtn");
  EXPECT_EQ(Count(Points()), 0);
  EXPECT_EQ(Count(kTicket), 3);
  EXPECT_EQ(progress[TaskConst::JiFenBuy], 1);

  Step();  // for the purchase's write to land
  RestartAsIfKilled();
  SetCount(Points(), 500);
  OpenStore(StoreMainViewParam::kCollectTab);
  EXPECT_TRUE(Shows("限购:1"));
  // Copied while one purchase is left, to be used below once the shelf is sold out.
  const MallItemData stale = Mall().GetMallDataList(MallType::CollectMall).front();
  Click("GridView/0/BuyBtn");
  EXPECT_TRUE(WaitUntil([this] { return Shows("已售空"); }));
  EXPECT_FALSE(Tap("GridView/0/BuyBtn"));

  // Goes past the button, which can no longer be tapped: the system must check the limit itself.
  // 500 - 80 = 420 points shows that just one more purchase was charged.
  Mall().BuyItemUseJiFen(stale);
  EXPECT_THAT(TakeToasts(), Contains("限购次数不足,无法购买"));
  EXPECT_EQ(Count(Points()), 420);
  EXPECT_EQ(Count(kTicket), 6);
}

TEST_F(StoreTest, ADueRestockKeepsTheRhythmAndAPaidOneStartsAFullPeriod) {
  // The game starts at ten, and the stores refresh every eight hours from midnight.
  EXPECT_EQ(Model().CollectMallRefreshTime, kFirstStartTime + 6 * kHour);
  Model().SetDictByIdToValue("101", MallType::CollectMall);
  Restart(3 * kDay);
  EXPECT_EQ(Model().CollectMallRefreshTime, kFirstStartTime + 3 * kDay + 6 * kHour);
  EXPECT_EQ(Model().CollectMallDict.at("101"), 0);

  Model().SetDictByIdToValue("101", MallType::CollectMall);
  OpenStore(StoreMainViewParam::kCollectTab);
  JumpClock(7 * kHour);
  // The jump leads to 17:00, past the restock at 16:00. The next is due at midnight, 14 hours
  // after 10:00, and not 8 hours after the jump.
  EXPECT_EQ(Model().CollectMallRefreshTime, kFirstStartTime + 3 * kDay + 14 * kHour);
  EXPECT_TRUE(Shows("限购:2"));

  SetCount(Points(), 29);
  Click("RefreshBtn");
  EXPECT_THAT(TakeToasts(), Contains("道具不足，无法刷新"));
  SetCount(Points(), 30);
  Click("RefreshBtn");
  EXPECT_EQ(Count(Points()), 0);
  // A paid refresh leaves the eight-hour grid and counts from now; the tolerance covers the time
  // that passes around the click.
  EXPECT_NEAR(Model().CollectMallRefreshTime, TimeUtil::CurrentUnixTime() + 8 * kHour, 1.5);
}

TEST_F(StoreTest, APackWithoutALimitIsBoughtFromItsTipUnlessItHasLeftTheShelf) {
  SetCount(kLingYu, 20);
  SetCount(kMaterial, 0);
  OpenStore(StoreMainViewParam::kLingYuTab);
  EXPECT_TRUE(Shows("八\n折"));
  Click("GridView/0/goods/BG");
  Click("MallBuyTipsView/SureBtn");
  // The discounted price of 8 is charged, 20 - 8 = 12; the full price would leave 10.
  EXPECT_EQ(Count(kLingYu), 12);
  EXPECT_EQ(Count(kMaterial), 2);
  Step(2);  // the shelf shows the purchase once it is on the disk

  Click("GridView/0/goods/BG");
  // Empties the shelf while the tip is open. The 12 LingYu left would pay for another pack, so the
  // refusal is not for lack of money.
  Model().LingYuMallDict.clear();
  Click("MallBuyTipsView/SureBtn");
  EXPECT_THAT(TakeToasts(), Contains("该商品已下架"));
  EXPECT_EQ(Count(kLingYu), 12);
}

TEST_F(StoreTest, TooLittleLingYuLeadsToTheRechargePacksOnlyWhilePaymentIsOn) {
  // One less than the discounted price of 8.
  SetCount(kLingYu, 7);
  OpenStore(StoreMainViewParam::kLingYuTab);
  Click("GridView/0/BuyBtn");
  ClickText("确定");
  EXPECT_TRUE(WaitUntil(&IsViewOpen<RechargeView>));

  SetSwitches({.pay = false});
  Restart();
  OpenStore(StoreMainViewParam::kLingYuTab);
  EXPECT_FALSE(Shows("每日礼包"));
  EXPECT_FALSE(Tap("ConsumablesAddBtn"));
  Click("GridView/0/BuyBtn");
  EXPECT_THAT(TakeToasts(), Contains("灵玉不足,无法购买"));
}

TEST_F(StoreTest, TheHeaderFollowsTheCurrencyOfTheTabAndAReopenedStoreHasItsPage) {
  SetCount(kLingYu, 12345);
  OpenStore(StoreMainViewParam::kCollectTab);
  ClickText("灵玉商城");
  StepSeconds(0.5);
  // Changes the points while the LingYu tab is open; the header must keep showing 12345 as 1.23万.
  SetCount(Points(), 777);
  EXPECT_TRUE(Shows("1.23万"));
  EXPECT_FALSE(Shows("777"));

  CloseView<StoreMainView>();
  OpenStore(StoreMainViewParam::kLingYuTab);
  EXPECT_TRUE(Shows("灵玉商铺"));
}

TEST_F(StoreTest, TheFreePackNeedsNoPaymentAndComesBackAtMidnight) {
  const int jade = Count(kLingYu);
  OpenStore(StoreMainViewParam::kLimitedTab);
  const MallItemData pack = Mall().GetMallDataList(MallType::LimitedMall).front();
  const int packJade = std::ranges::find(pack.RewardList, kLingYu, &cfg::item::Simple::Id)->Num;
  ClickText("免费");
  // A second request for the same free pack must add nothing: the balance below rises by packJade
  // once.
  Mall().BuyItemUseRMB(pack);
  DismissGains();
  EXPECT_EQ(Count(kLingYu), jade + packJade);
  EXPECT_TRUE(Shows("限购：0"));
  ClickText("已售空");
  EXPECT_THAT(TakeToasts(), Contains("限购次数上限"));

  // Fourteen hours after 10:00 is midnight, when the limit starts afresh.
  JumpClock(14 * kHour);
  EXPECT_TRUE(Shows("免费"));
}

TEST_F(StoreTest, WithTheCardsOffTheyAreLimitedPacksThatGrantNoPrivilege) {
  SetSwitches({.monthCard = false});
  const auto packs = Mall().GetMallDataList(MallType::LimitedMall);
  // Refers into packs, which is held by value and so stays valid through the purchase.
  const MallItemData& card = *std::ranges::find(packs, "2002", &MallItemData::Id);
  EXPECT_EQ(card.Desc, Mall().ForverCardCfg().Name + "1");
  Mall().BuyItemUseRMB(card);
  Pay();
  EXPECT_TRUE(Mall().IsSoldOut(card));
  EXPECT_FALSE(Model().IsBuyForeverPrivilege);
}

TEST_F(StoreTest, TheGiftPopupWaitsForItsLevelAndOpensThreeTimesAUtcDay) {
  // Asking also counts as showing: three calls use up the day's allowance, and the fourth is
  // refused.
  const auto offer = [] { return !Model().CheckIfReachLimit(); };
  Mall().OpenBundleView();
  // A popup held back by the level must not use up any of the three.
  EXPECT_EQ(Model().BundleShowCount, 0);
  EXPECT_THAT((std::array{offer(), offer(), offer(), offer()}), ElementsAre(true, true, true, false));
  Restart(15 * kHour);  // past the local midnight only
  EXPECT_FALSE(offer());
  // From about 01:00 to 09:00 local time, which takes the clock over midnight in UTC.
  Restart(8 * kHour);
  EXPECT_TRUE(offer());
}

}  // namespace
}  // namespace Game
