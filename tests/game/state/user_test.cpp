/*
 * Plays through stamina, the rewards paid for by advertisement or voucher, and the audio switches,
 * using the game's own screens and systems. The fixture pins the table numbers on which the
 * expected sums rest. The tests then change the account, move the clock or restart the game, and
 * read the state back. Toasts are compared as an ordered list, so a refusal in the wrong place
 * fails as well.
 */
#include "engine/templates/template.h"
#include "game/state/bag/item_helper.h"
#include "game/state/user/acquire_power_view.h"
#include "game/state/user/ui_setting_view.h"
#include "game/state/user/user_system.h"
#include "game/state/widgets/count_down_time_ad_comp.h"
#include "game/state/widgets/item_watch_ad.h"
#include "platform/sdk_helper.h"
#include "support/game_test.h"
#include "ui/audio/audio_manager.h"

namespace Game {
namespace {

using testing::ElementsAre;

// Seconds of one recovery step; it has to equal RecoverPowerTime in the fixture's table.
constexpr double kStep = 600;

class UserTest : public GameTest {
 protected:
  UserTest() {
    UseTables(R"(Vertical: {UserMaxPowerNum: 100, RecoverPowerTime: 600, RecoverPowerNum: 5,
                            EveryDayLinYuBuyPowerCount: 1, EveryDayBuyPowerConsumeLinYu: 40, EveryDayBuyPowerNum: 30,
                            EveryDayWatchAdPowerCount: 1, EveryDayWatchAdPowerNum: 20})");
  }
  static UserModel& User() { return GetModel<UserModel>(); }
};

TEST_F(UserTest, StaminaRecoversWhileAwayAndKeepsTheRemainder) {
  EXPECT_EQ(User().Power(), 100);
  User().ChangePower(-52);
  // 48 and three whole steps of 5 make 63. The half step left over has to survive the restart,
  // because the next half step completes the fourth and gives 68.
  Restart(3.5 * kStep);
  EXPECT_EQ(User().Power(), 63);
  JumpClock(0.5 * kStep);
  EXPECT_EQ(User().Power(), 68);
  JumpClock(kDay);
  EXPECT_EQ(User().Power(), 100);

  // Time spent full is not banked.
  JumpClock(kDay);
  User().ChangePower(-10);
  JumpClock(kStep - 5);
  EXPECT_EQ(User().Power(), 90);
}

TEST_F(UserTest, SettingTheClockBackAndForthEarnsNoStamina) {
  User().ChangePower(-50);
  // 50 and the advertisement's 20 make 70. Going two days back must not renew the day's
  // advertisement, and coming forward again must not count as recovery time.
  GetSystem<UserSystem>().WatchAdForPower();
  MoveDeviceClock(-2 * kDay);
  Reboot();
  EXPECT_EQ(GetSystem<UserSystem>().PowerAds().left, 0);
  MoveDeviceClock(2 * kDay);
  Reboot();
  EXPECT_EQ(User().Power(), 70);
}

TEST_F(UserTest, StaminaIsBoughtWithinTheDaysAllowance) {
  const auto view = Open<AcquirePowerView>();
  // Brings the balance to 39, one short of the price, whatever the account started with. The
  // refused purchase must not use up the day's allowance, since the next one has to succeed.
  ItemHelper::AddItemByFlag(ItemFlag::LingYu, 39 - ItemHelper::GetCountByFlag(ItemFlag::LingYu));
  Click(view->ui->buyButton);
  ItemHelper::AddItemByFlag(ItemFlag::LingYu, 61);
  for (const auto& button : {view->ui->buyButton, view->ui->adButton}) {
    Click(button);
    Click(button);
  }
  EXPECT_THAT(TakeToasts(), ElementsAre("灵玉不足", "体力恢复30", "今日次数已用完", "体力恢复20", "今日次数已用完"));
  EXPECT_TRUE(Shows("体力 150/100"));
  EXPECT_EQ(ItemHelper::GetCountByFlag(ItemFlag::LingYu), 60);

  // The jump has to pass the daily reset. Stamina above the maximum neither recovers nor is cut,
  // so 150 and 30 make 180.
  JumpClock(14 * kHour);
  Click(view->ui->buyButton);
  EXPECT_EQ(User().Power(), 180);
}

TEST_F(UserTest, WithoutFreeAdvertisementsARewardCostsAVoucher) {
  SetSwitches({.freeAd = false});
  int rewards = 0;
  const auto ask = [&](bool mayUseVoucher) { SDKHelper::WatchRewardAd([&] { ++rewards; }, 0, {}, mayUseVoucher); };
  ask(true);
  EXPECT_THAT(TakeToasts(), ElementsAre("万能券不足"));

  ItemHelper::AddItem(kVoucherItemId, 3);
  ask(false);
  ask(true);
  Click("UseItemView/cancelButton");
  EXPECT_EQ(rewards, 0);

  ask(true);
  Click("UseItemView/autoUseToggle");
  Click("UseItemView/confirmButton");
  // The toggle was confirmed with the previous reward, so this one takes its voucher without
  // asking: 3 - 2 leaves 1.
  ask(true);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(ItemHelper::GetCount(kVoucherItemId), 1);
}

TEST_F(UserTest, AdvertisementButtonsChargeOnceAndWaitOutTheirCooldown) {
  SetSwitches({.freeAd = false});
  User().AutoSkipAd = true;
  ItemHelper::AddItem(kVoucherItemId, 2);
  const auto buttons =
      Template::Parse("children: [{use: watch_ad_button}, {use: cooldown_button}]", "Buttons")->Instantiate();
  int rewards = 0;

  const auto watch = buttons->GetComponentInChildren<ItemWatchAd>();
  watch->Initilize([&] { ++rewards; });
  for (int i = 0; i < 2; ++i) watch->button->onClick.Invoke();
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(ItemHelper::GetCount(kVoucherItemId), 1);
  EXPECT_FALSE(watch->adSign->IsActiveSelf());

  const auto cooldown = buttons->GetComponentInChildren<CountDownTimeAdComp>();
  double wait = 0;
  // The wait does not run down by itself. Had the second click counted, the text would read
  // 00:02:02.
  cooldown->Initilize([&] { wait += 61; }, [&] { return wait; }, "", "");
  for (int i = 0; i < 2; ++i) cooldown->button->onClick.Invoke();
  EXPECT_EQ(cooldown->timeText->GetText(), "00:01:01");
  EXPECT_THAT(TakeToasts(), ElementsAre("请等待倒计时结束再试"));
  wait = 0.5;
  StepSeconds(1.1);
  EXPECT_FALSE(cooldown->timeText->IsActiveSelf());
}

TEST_F(UserTest, ASoundSwitchOutlastsAKill) {
  Click(Open<UISettingView>()->ui->musicToggle);
  // There is no orderly quit here, so the click itself must have saved the switch.
  RestartAsIfKilled();
  EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
  EXPECT_TRUE(AudioManager::Instance()->IsSoundOn());
}

}  // namespace
}  // namespace Game
