/*
 * Takes a test product from offer through payment sheet to delivery, and writes each order status
 * and delivered reward into one list in the order heard. The list belongs to the fixture and so
 * carries on across restarts, which lets a test tell a recovered order from one delivered twice.
 * The last test adds up paid orders until they open the overcharge offer.
 */
#include "framework/events/event_bus.h"
#include "game/state/user/user_system.h"
#include "platform/payment/payment_manager.h"
#include "support/game_test.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

using testing::ElementsAre;

class PaymentTest : public GameTest {
 protected:
  PaymentTest() {
    // Two orders of 3000 cents come to 6000 cents, which is the 60 that OverChargePrice asks for.
    UseTables("{Product: [{ID: test, Cents: 3000}], Vertical: {OverChargePrice: 60}}");
    // Listens from the very start of every run, since paid orders are recovered there.
    options.adjustSettings.Add([this] {
      RegisterEvent<PurchaseStatusEvent>([this](const PurchaseStatusEvent& event) {
        constexpr std::array kNames{"Create", "Pay", "SendReward", "Complete", "Cancel"};
        heard.emplace_back(kNames[static_cast<int>(event.clientTransaction.transactionInfo.status)]);
      });
      RegisterEvent<GetRewardEvent>(
          [this](const GetRewardEvent& event) { heard.push_back(RewardsInfo::ListToString(event.RewardsInfos)); });
    });
  }

  static void Offer(int cents = 3000) {
    PaymentManager::PurchaseOffer(kLocalUserId, "test", "", "10008,6|10009,1", cents);
  }

  std::vector<std::string> heard;
};

TEST_F(PaymentTest, AConfirmedOrderIsDeliveredOnceDespiteADoubleTapAndAKill) {
  Await(ShowWait(7));
  Offer();
  Offer();
  ASSERT_TRUE(WaitUntil([this] { return Shows("不会扣取任何费用"); }, 1));
  Click("PaymentSheetView/confirmButton");
  StepSeconds(1);
  RestartAsIfKilled();
  EXPECT_THAT(heard, ElementsAre("Create", "Pay", "SendReward", "10008,6|10009,1", "Complete"));
}

TEST_F(PaymentTest, AKillBetweenPaymentAndDeliveryDeliversAtTheNextStart) {
  Offer();
  Click("PaymentSheetView/confirmButton");
  ASSERT_TRUE(WaitUntil([this] { return heard.size() > 1; }));
  ASSERT_THAT(heard, ElementsAre("Create", "Pay"));
  // The first start delivers the paid order; the second would add another reward to the list if
  // the order were still open.
  RestartAsIfKilled();
  RestartAsIfKilled();
  EXPECT_THAT(heard, ElementsAre("Create", "Pay", "SendReward", "10008,6|10009,1", "Complete"));
}

TEST_F(PaymentTest, AWrongPriceOrACancelDeliversNothing) {
  // A price of 1 against the table's 3000 adds no "Create", so the single one expected below
  // belongs to the next offer.
  Offer(1);
  Offer();
  Click("PaymentSheetView/cancelButton");
  StepSeconds(1);
  Restart();
  EXPECT_THAT(heard, ElementsAre("Create", "Cancel"));
  EXPECT_EQ(Await(GetSystem<UserSystem>().GetOverChargeValue(false)), 0);
}

TEST_F(PaymentTest, EnoughPaidOrdersOpenTheOverChargeOfferUntilItsGiftsAreTaken) {
  for (int order = 0; order < 2; ++order) {
    // Checked before each order, so once with nothing paid and once with 30 of the 60.
    EXPECT_FALSE(GetSystem<UserSystem>().HasOverChargeGiftToClaim());
    Offer();
    Click("PaymentSheetView/confirmButton");
    StepSeconds(1);
    Restart();
  }
  UserSystem& system = GetSystem<UserSystem>();
  EXPECT_EQ(Await(system.GetOverChargeValue(true)), 60);
  EXPECT_TRUE(system.HasOverChargeGiftToClaim());

  for (const auto& gift : system.GetOverChargeGiftItemDatas())
    GetModel<UserModel>().ReceiveRewardList.push_back(gift.Id);
  EXPECT_FALSE(system.HasOverChargeGiftToClaim());
  // Taking the gifts does not close the offer; it stays up until its days have run out.
  EXPECT_TRUE(system.IsShow());
  JumpClock(system.GetOverChargeDay() * kDay);
  EXPECT_FALSE(system.IsShow());
}

}  // namespace
}  // namespace Game
