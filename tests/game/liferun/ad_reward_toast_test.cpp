/*
 * Checks the wording of reward toasts against the vouchers really spent. The first test crosses
 * two reward buttons with three ways of paying, six rounds in all, each in a newly begun life with
 * five vouchers. The payment is chosen by a switch and a user setting before the button is
 * pressed, and a dialog is confirmed where one is asked. The second test calls the entry directly
 * and nests one reward in another, to see that the wording follows the reward being granted and
 * not the settings of the moment.
 */
#include "game/liferun/shop/buy_item_view.h"
#include "game/state/user/user_model.h"
#include "game/state/user/user_system.h"
#include "platform/sdk_helper.h"
#include "run_screen_fixture.h"

namespace Game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// What a reward granted by the advertisement entry tells the player depends on how the entry was paid, and on
// nothing the screen decides.
class AdRewardToastTest : public RunScreenFixture {
 protected:
  enum Payment { kVoucherAsked, kVoucherWithoutAsking, kAdsFree };

  // Both settings are written each time, so nothing of the previous payment remains.
  void Pay(Payment payment) {
    SetSwitches({.freeAd = payment == kAdsFree});
    GetModel<UserModel>().AutoSkipAd = payment == kVoucherWithoutAsking;
  }

  // The dialog comes up for one payment only; a click in the other cases would find no button. The
  // steps let the reward arrive.
  void ConfirmIfAsked(Payment payment) {
    if (payment == kVoucherAsked) Click("UseItemView/confirmButton");
    Step(2);
  }

 public:
  // Public because the test's lambdas hold a reference to this base fixture, through which a
  // derived test class may not reach protected members.
  void PressTheShopsButton() { Click("BuyItemView/watchAdBtn"); }
};

TEST_F(AdRewardToastTest, AToastNamesAVoucherOnlyWhenOneWasSpent) {
  PatchTables([](cfg::Tables& tables) { tables.GoldByAD.DataList.front().Life = 0; });
  const struct {
    const char* name;
    void (*press)(AdRewardToastTest&);
    std::string (*reward)();  // the toast of the reward, as it reads when no voucher was spent
  } buttons[] = {
      {"the life's shop", [](AdRewardToastTest& test) { test.PressTheShopsButton(); },
       [] { return fmt::format("获得{}灵石", ConfigManager::Constants().StoneByWatchAd); }},
      {"stamina", [](AdRewardToastTest&) { GetSystem<UserSystem>().WatchAdForPower(); },
       [] { return fmt::format("体力恢复{}", ConfigManager::Constants().EveryDayWatchAdPowerNum); }},
  };
  for (const auto& button : buttons) {
    for (const Payment payment : {kVoucherAsked, kVoucherWithoutAsking, kAdsFree}) {
      SCOPED_TRACE(testing::Message() << button.name << ", payment " << payment);
      Begin(R"(
Plot1_1:
  - {ID: 1, age: 0, text: 店, shop: souls, buy: 2, leave: 3}
  - {ID: 2, text: "买下{0}"}
  - {ID: 3, text: 走})");
      Click(kStory);
      ASSERT_TRUE(Sees("换一批"));
      Pay(payment);
      // Drops the toasts of the way to the shop, so that those read later belong to the reward.
      TakeToasts();

      button.press(*this);
      ConfirmIfAsked(payment);
      const bool isSpent = payment != kAdsFree;
      EXPECT_EQ(ItemHelper::GetCount(kVoucher), isSpent ? 4 : 5);
      const std::vector<std::string> toasts = TakeToasts();
      const std::string reward = button.reward();
      // The voucher's mention is put before texts that begin with 获得, as the shop's does. The
      // stamina text begins with 体力恢复 and reads the same however it was paid.
      const std::string voucherFirst = reward.starts_with("获得") ? "使用万能券" + reward : reward;
      EXPECT_THAT(toasts, Contains(isSpent ? voucherFirst : reward));
      // Looks through all the toasts, since the voucher could also be named in one other than the
      // reward's.
      if (!isSpent) EXPECT_THAT(toasts, Not(Contains(HasSubstr("万能券"))));
    }
  }
}

// Outside of a reward, and inside one that asks for another, each toast is told its own payment.
TEST_F(AdRewardToastTest, TheEntrySaysHowEachRewardWasPaid) {
  Begin();
  std::vector<std::string> told;
  Pay(kAdsFree);
  SDKHelper::WatchRewardAd([&](bool) {
    told.push_back(SDKHelper::GainToast("1"));
    // The settings change while the outer reward is still being granted. The inner one spends a
    // voucher and says so, yet "3" must still read as free.
    SetSwitches({.freeAd = false});
    GetModel<UserModel>().AutoSkipAd = true;
    SDKHelper::WatchRewardAd([&](bool) { told.push_back(SDKHelper::GainToast("2")); }, 0, {}, true);
    told.push_back(SDKHelper::GainToast("3"));
  });
  // No reward is running now, so the text is plain although the settings would still spend a
  // voucher.
  told.push_back(SDKHelper::GainToast("4"));
  EXPECT_THAT(told, testing::ElementsAre("获得1", "使用万能券获得2", "获得3", "获得4"));
  EXPECT_EQ(ItemHelper::GetCount(kVoucher), 4);
}

}  // namespace
}  // namespace Game
