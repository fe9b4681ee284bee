/*
 * Buys packs through the payment sheet, straight through the mall system or by delivery alone,
 * then checks what the account holds. PurchaseTest empties the LingYu balance first, so an
 * expected count is just what the purchases gave. Pay confirms the sheet and closes the gains
 * dialog, while Deliver goes round the sheet and suits the tests of cards and privileges. The game
 * clock starts at ten in the morning, and several tests jump or restart it past midnight.
 */
#include "game/hub/mystery/mystery_model.h"
#include "game/state/user/user_system.h"
#include "mall_test.h"
#include "platform/payment/payment_manager.h"
#include "storage/cloud/local_backend.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The local midnight that began the first day.
constexpr double kMidnight = HeadlessGame::kFirstStartTime - 10 * HeadlessGame::kHour;

class PurchaseTest : public MallTest {
 protected:
  // 60 LingYu for 6 yuan.
  static constexpr const char* kPack = "4001";

  void SetUp() override {
    MallTest::SetUp();
    SetCount(kLingYu, 0);
  }

  // Keeps the order of the mall's list, because the callers compare with ElementsAre, which checks
  // order as well as content.
  static std::vector<std::string> Ids(MallType type, std::optional<cfg::BundleType> bundleType = {}) {
    std::vector<std::string> ids;
    for (const MallItemData& goods : Mall().GetMallDataList(type, bundleType)) ids.push_back(goods.Id);
    return ids;
  }
  int YuanPaid() { return Await(GetSystem<UserSystem>().GetOverChargeValue(false)); }
};

TEST_F(PurchaseTest, OnlyTheFirstPaidPurchaseOfARechargePackIsDoubled) {
  Open<RechargeView>();
  ClickText("6元");
  Click("PaymentSheetView/cancelButton");
  StepSeconds(1);
  EXPECT_THAT(TakeToasts(), ElementsAre("支付取消"));
  EXPECT_EQ(Count(kLingYu), 0);
  // The cancelled order must leave the first-purchase bonus on offer.
  EXPECT_TRUE(Shows("额外+60灵玉"));

  ClickText("6元");
  Pay();
  EXPECT_THAT(TakeToasts(), Contains("支付完成"));
  // 60 from the pack and 60 as the bonus; the next purchase adds the plain 60 and makes 180.
  EXPECT_EQ(Count(kLingYu), 120);
  EXPECT_FALSE(Shows("额外+60灵玉"));

  ClickText("6元");
  Pay();
  EXPECT_EQ(Count(kLingYu), 180);
  EXPECT_EQ(YuanPaid(), 12);
}

// The word on the payment covers nothing of what it gave: it follows the gains dialog's close.
TEST_F(PurchaseTest, ThePaymentIsToastedOnceItsGainsAreClosed) {
  Open<RechargeView>();
  ClickText("6元");
  Click("PaymentSheetView/confirmButton");
  ASSERT_TRUE(WaitUntil(&IsViewOpen<GainsDialogView>));
  // A full second with the dialog open tells a toast that waits for the close from one that is
  // merely late.
  StepSeconds(1);
  EXPECT_THAT(TakeToasts(), Not(Contains("支付完成")));
  DismissGains();
  StepSeconds(0.5);
  EXPECT_THAT(TakeToasts(), Contains("支付完成"));
}

TEST_F(PurchaseTest, AskingAgainInEveryFrameOfAnOrderPlacesNoOther) {
  int orders = 0;
  RegisterEvent<PurchaseStatusEvent>([&orders](const PurchaseStatusEvent& event) {
    orders += event.clientTransaction.transactionInfo.status == TransactionStatus::Create;
  });
  // The condition itself asks to buy and taps confirm each time it is polled, so requests keep
  // coming until the LingYu arrives. The result of Tap is ignored, since the sheet need not be
  // open yet.
  ASSERT_TRUE(WaitUntil([&] {
    if (Count(kLingYu) > 0) return true;
    Mall().PayBuyProduct(kPack);
    Tap("PaymentSheetView/confirmButton");
    return false;
  }));
  DismissGains();
  StepSeconds(1);
  EXPECT_EQ(orders, 1);
  // One doubled order gives 120; another would have raised it to 180.
  EXPECT_EQ(Count(kLingYu), 120);
}

class PaymentKilledTest : public PurchaseTest, public testing::WithParamInterface<int> {};

// The paid order's write lands in the frame after the payment, and nothing of the order is shown before. A kill before
// it finds no order, and the player was told of none; from then on the order is delivered exactly once. Killed that
// many frames after the payment.
TEST_P(PaymentKilledTest, AKillInAnyFrameAfterThePaymentDeliversExactlyOnce) {
  const int frames = GetParam();
  const TaskSource<bool> payment;
  // The provider's task stays pending until SetResult, which lets the test choose the moment of
  // payment and count frames from it.
  PaymentManager::RegisterProvider(PayChannel::QuickPay, [payment] { return payment.GetTask(); });
  Mall().PayBuyProduct(kPack);
  ASSERT_TRUE(WaitUntil(&PaymentManager::IsPurchasing));
  payment.SetResult(true);
  Step(frames);
  // Only the case of 0 frames is killed before the write and expects 0 LingYu, no recorded
  // purchase and 0 yuan; cases 1 to 4 expect 120, 1 and 6.
  const bool isOnDisk = frames > 0;
  if (!isOnDisk) EXPECT_THAT(TakeToasts(), Not(Contains("支付完成")));

  // The second restart shows that the order was closed on the disk: one more delivery would take
  // the count past 120.
  for (int restart = 0; restart < 2; ++restart) {
    RestartAsIfKilled(kDay);
    StepSeconds(0.5);
    EXPECT_EQ(Count(kLingYu), isOnDisk ? 120 : 0);
    EXPECT_EQ(Model().GetRechargeDictByPackageId(kPack), isOnDisk ? 1 : 0);
  }
  EXPECT_EQ(YuanPaid(), isOnDisk ? 6 : 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, PaymentKilledTest, testing::Range(0, 5),
                         [](const auto& info) { return fmt::format("{}_frames_after_the_payment", info.param); });

TEST_F(PurchaseTest, ALimitedPackPaidAcrossMidnightIsDeliveredAndCountedOnce) {
  Open<StoreMainView>(StoreMainViewParam{.TabType = StoreMainViewParam::kLimitedTab});
  ClickText("68元");
  StepSeconds(1);
  // From shortly after 10:00 to about 01:00 of the next day, with the payment sheet still open.
  JumpClock(15 * kHour);
  Pay();
  EXPECT_EQ(Count(kLingYu), 680);
  EXPECT_TRUE(Shows("已售空"));
  EXPECT_EQ(YuanPaid(), 68);
}

TEST_F(PurchaseTest, OnlyAnAccountKnownToBeAVisitorIsAskedToBind) {
  QueryUserResp answer;
  // The reply is captured by reference, so setting errorCode below changes what the next query
  // gets.
  Global<LocalBackend>().Serve<QueryUserReq>("QueryUser", [&answer](const QueryUserReq&) { return answer; });
  Mall().PayBuyProduct(kPack);
  ClickText("稍后");
  EXPECT_FALSE(PaymentManager::IsPurchasing());

  // A failed query leaves it unknown whether the account is a visitor's, and the payment goes
  // ahead without the prompt.
  answer.errorCode = ErrorCode::ClientException;
  Mall().PayBuyProduct(kPack);
  Pay();
  EXPECT_EQ(Count(kLingYu), 120);
}

TEST_F(PurchaseTest, AFailingListenerOrAHugeCountLosesNoReward) {
  PatchRow(&cfg::Tables::Item, kLingYu, [](auto& row) { row.MaxNum = 0; });
  RegisterEvent<SubscribeNewVIPEvent>([] { throw std::runtime_error("a broken screen"); });
  // Cut to 32 bits, this count would become 5, so finding the largest int below proves that it is
  // clamped and not wrapped.
  MallSystem::BuyProductDirectly("gift", {{kLingYu, (std::int64_t{1} << 32) + 5}}, "");
  EXPECT_EQ(log.TakeErrors("a broken screen"), 1U);
  EXPECT_EQ(Count(kLingYu), std::numeric_limits<int>::max());
}

TEST_F(PurchaseTest, PackagesThatAreBoughtOnceLeaveTheirListsAndCannotBeBoughtAgain) {
  EXPECT_THAT(Ids(MallType::OverFlowGift), ElementsAre("6001", "6002", "6003"));
  EXPECT_THAT(Ids(MallType::MysteryCall), ElementsAre("3001"));
  for (const MallType type : {MallType::OverFlowGift, MallType::ItemBundle, MallType::MysteryCall}) {
    const MallItemData goods = Mall().GetMallDataList(type, cfg::BundleType::Talent).front();
    Mall().BuyItemUseRMB(goods);
    Pay();
    // The copy in goods has not changed since the first purchase, so the refusal must come from
    // what the mall has recorded.
    Mall().BuyItemUseRMB(goods);
    EXPECT_THAT(TakeToasts(), Contains("该商品已下架"));
  }
  for (const char* package : {"5001", "7001", "8001"}) Deliver(package);
  EXPECT_TRUE(Model().SkipAdBundleDict.at("5001"));

  Restart();
  EXPECT_THAT(Ids(MallType::OverFlowGift), ElementsAre("6002", "6003", "6004"));
  EXPECT_THAT(Ids(MallType::ItemBundle, cfg::BundleType::Talent), ElementsAre("6202", "6203"));
  // 3001 is still listed here, now behind 3002.
  EXPECT_THAT(Ids(MallType::MysteryCall), ElementsAre("3002", "3001"));
  EXPECT_TRUE(Model().GetUpgradeRewardStats());
  EXPECT_TRUE(GetModel<UserModel>().NewbieTaskPrivilege);
  // Unlike the two privileges above, the mark for 5001 does not outlive the restart.
  EXPECT_FALSE(Model().SkipAdBundleDict.at("5001"));
}

TEST_F(PurchaseTest, ACardOrPassCountsFromTodaysMidnightOrFromItsRunningEnd) {
  const struct {
    const char* package;
    double MallModeData::* endTime;
    int days;
  } cases[] = {{"2001", &MallModeData::MonthPrivilegeEndTime, 30},
               {"2004", &MallModeData::WeeklyVIPEndTime, 7},
               {"2005", &MallModeData::NewMonthlyVIPEndTime, 30},
               {"2006", &MallModeData::SeasonalVIPEndTime, 90}};
  // The first delivery counts from midnight and not from ten o'clock, and the second extends the
  // running end: the weekly pass ends 7 days after kMidnight, then 14.
  for (const auto& [package, endTime, days] : cases) {
    Deliver(package);
    EXPECT_EQ(Model().*endTime, kMidnight + days * kDay) << package;
    Deliver(package);
    EXPECT_EQ(Model().*endTime, kMidnight + 2 * days * kDay) << package;
  }
  Model().SetDailyRewardStatus(VipPass::Weekly);
  EXPECT_FALSE(Model().CheckIfGetDailyReward().at(VipPass::Weekly));

  // Day 13 at 10:00 is 14 hours before the weekly end at day 14, and a part of a day counts as 1.
  Restart(13 * kDay);
  EXPECT_EQ(Model().GetWeeklyVIPDay(), 1);
  EXPECT_TRUE(Model().CheckIfGetDailyReward().at(VipPass::Weekly));
  JumpClock(2 * kDay);
  EXPECT_FALSE(Model().NewVIPStatus(VipPass::Weekly));
  // On day 15 the pass has run out. Extending its old end would give day 21, 6 days away; counting
  // from today's midnight gives 7.
  Deliver("2004");
  EXPECT_EQ(Model().GetWeeklyVIPDay(), 7);
}

TEST_F(PurchaseTest, CardsWaiveAdvertisementsAndRaiseTheShareOfSS) {
  PatchTables([](cfg::Tables& tables) {
    // Equal values in each row keep the expected numbers independent of the game's own table.
    for (auto& card : tables.CardMall.DataList) card.AddRewardSS = 4, card.AdFreeCount = 1;
  });
  EXPECT_FALSE(Mall().WatchAd({}));
  Deliver("2001");
  EXPECT_EQ(Mall().ForverCardCfg().ID, "2003");
  EXPECT_TRUE(Mall().WatchAd({}));
  EXPECT_FALSE(Mall().WatchAd({}));
  JumpClock(15 * kHour);
  EXPECT_TRUE(Mall().WatchAd({}));

  // The order was placed at the full price, before the month card arrived.
  Deliver("2002");
  // The month card's waiver for today was used just above, so this one comes from the second card.
  EXPECT_TRUE(Mall().WatchAd({}));
  EXPECT_EQ(Mall().GetAddRewardWeights(), 4);
  for (const char* pass : {"2004", "2005", "2007"}) Deliver(pass);
  // With 4 in each row, 15 cannot be a plain sum of the cards' shares.
  EXPECT_EQ(Mall().GetAddRewardWeights(), 15);
}

TEST_F(PurchaseTest, AnOldCloudRecordWithoutRechargeCountsStillDoublesFirstPurchases) {
  Model().DownloadCloudGameSave({{"MallModel", R"({"IsHasBuyMonthCard": true, "RechargeDict": null})"}});
  EXPECT_EQ(Mall().ForverCardCfg().ID, "2003");
  // A count of 0 means never bought, the state in which a first purchase gives 120.
  EXPECT_EQ(Model().GetRechargeDictByPackageId(kPack), 0);
}

}  // namespace
}  // namespace Game
