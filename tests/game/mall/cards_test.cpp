// The screens of the cards and passes, the skip-ad cards and the level pass.
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/liferun/screen/sample_life.h"
#include "game/mall/cards/card_view.h"
#include "game/mall/level_pass/upgrade_reward_grid_item_holder.h"
#include "game/mall/level_pass/upgrade_reward_view.h"
#include "game/mall/skip_ad/skip_ad_bundle_view.h"
#include "game/mall/skip_ad/skip_ad_consume_view.h"
#include "mall_test.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kTicket = kVoucherItemId;

using CardScreenTest = MallTest;

TEST_F(CardScreenTest, DailyRewardsOfAllPassesAreClaimedTogetherOnceADay) {
  for (const char* id : {"2004", "2005"}) {
    // Only these two passes pay tickets here, 3 each, so the one claim below must give 6.
    PatchRow(&cfg::Tables::CardMall, id, [](auto& row) { row.DailyReward = {{kTicket, 3}}; });
  }
  SetCount(kTicket, 0);
  const auto view = Open<CardView>();
  Click("GetRewardButton");
  EXPECT_THAT(TakeToasts(), ElementsAre("尚未购买任一特权令"));

  Click("Weekly/BuyButton");
  Pay();
  Deliver("2005");
  for (const char* text : {"(剩余7天)", "(剩余30天)", "(剩余0天)", "当前+5%", "当前+2"})
    EXPECT_TRUE(Shows(text)) << text;
  // The dot's object is kept from here, so the same one is read before and after the claim.
  const auto dot = view->ui->GetRewardButton->GetObject().GetComponentInChildren<RedPointHelper>()->RedPointObj;
  StepSeconds(1);
  EXPECT_TRUE(dot->IsActiveSelf());
  Click("GetRewardButton");
  DismissGains();
  EXPECT_EQ(Count(kTicket), 6);
  EXPECT_FALSE(dot->IsActiveSelf());

  // The claim has to outlive a kill, or a restart would pay the 6 tickets a second time on the
  // same day.
  RestartAsIfKilled();
  Open<CardView>();
  Click("GetRewardButton");
  EXPECT_THAT(TakeToasts(), Contains("今日奖励已领取"));
  EXPECT_EQ(Count(kTicket), 6);
}

TEST_F(CardScreenTest, ThePermanentPassNeedsTheThreeOthers) {
  PatchRow(&cfg::Tables::CardMall, "2007", [](auto& row) { row.AddRewardSS = 20; });
  Deliver("2004");
  Deliver("2005");
  Open<CardView>();
  // Drops the toasts of the deliveries and the opening, since the next check wants the refusal to
  // be the only one.
  TakeToasts();
  Click("Permanent/BuyButton");
  EXPECT_THAT(TakeToasts(), ElementsAre("需要同时激活周卡、月卡与季卡"));
  EXPECT_FALSE(Shows("已达上限"));

  Deliver("2006");
  Click("Permanent/BuyButton");
  Pay();
  for (const char* text : {"已激活", "当前+15%", "已达上限"}) EXPECT_TRUE(Shows(text)) << text;
  // Tap reports whether the button could be pressed, where a Click is expected to succeed. Once
  // the pass is owned, it no longer can be.
  EXPECT_FALSE(Tap("Permanent/BuyButton"));
}

TEST_F(CardScreenTest, TheOlderCardsAreShownOnlyToTheirBuyers) {
  // The description gets known numbers: {0} is the free count of 4 and {1} is what remains of it,
  // 4 on delivery and 0 after the card has run out.
  PatchRow(&cfg::Tables::CardMall, "2001", [](auto& row) {
    row.Desc = "免{0}次，余{1}次";
    row.AdFreeCount = 4;
  });
  Open<CardView>();
  EXPECT_FALSE(Tap("LegacyVIPToggle"));

  Deliver("2001");
  Open<CardView>();
  Click("LegacyVIPToggle");
  EXPECT_TRUE(Shows("剩余30日") && Shows("免4次，余4次"));
  EXPECT_FALSE(Shows("月卡 · 永久卡"));
  EXPECT_FALSE(Tap("buyForeverCardBtn") || Tap("GetRewardButton"));
  // One day past the 30 that the card lasts. The screen stays open over the jump, and the
  // following steps give it time to offer the card for sale again.
  JumpClock(31 * 24 * kHour);
  StepSeconds(1.5);
  EXPECT_TRUE(Shows("30元") && Shows("免4次，余0次"));

  Deliver("2003");
  Open<CardView>();
  EXPECT_TRUE(Shows("已激活") && Shows("月卡 · 永久卡"));
  EXPECT_FALSE(Tap("buyMonthCardBtn"));
}

// Opens the screen that asks how many skip-ad cards to spend, with an action that records each
// confirmation. Tests read the chosen count from the screen and the spending from the inventory.
class SkipAdScreenTest : public MallTest {
 protected:
  void Ask(int most) {
    const auto spend = [this](int count) {
      // Recorded before the cards are used, so the second number is the count held before payment.
      confirmed.emplace_back(count, Count(kTicket));
      return ItemHelper::UseItem(kTicket, count);
    };
    view = Open<SkipAdConsumeView>(SkipAdConsumeViewParam{.MaxConsumeAmount = most, .OnConfirm = spend});
  }
  // Joins the count shown after each tap into one string, which reads clearly only while the
  // counts have a single digit.
  std::string CountsAfter(std::initializer_list<const char*> buttons) {
    std::string counts;
    for (const char* button : buttons) {
      Click(button);
      counts += view->ui->CostText->GetText();
    }
    return counts;
  }

  Handle<SkipAdConsumeView> view;
  std::vector<std::pair<int, int>> confirmed;  // the count, and the cards held as the action ran
};

// The action pays, for what it can still do; the screen spends nothing of its own.
TEST_F(SkipAdScreenTest, TheCountWrapsAndIsConfirmedOnce) {
  SetCount(kTicket, 5);
  Ask(3);
  // The count starts at 1 and runs from 1 to 3: up to 2 and 3, round to 1, then down round to 3
  // and on to 2.
  EXPECT_EQ(CountsAfter({"PlusButton", "PlusButton", "PlusButton", "MinusButton", "MinusButton"}), "23132");
  Click("ConfirmButton");
  // Tap rather than Click, because the button may already be gone. Whether or not the second tap
  // lands, the action must have run once.
  Tap("ConfirmButton");
  EXPECT_THAT(confirmed, ElementsAre(std::pair(2, 5)));

  // Two of the 5 cards are spent, so the 3 that are left limit the count, not the 10 allowed.
  // Minus from 1 goes to 3, and plus returns to 1.
  Ask(10);
  EXPECT_TRUE(Shows("拥有: 3"));
  EXPECT_EQ(CountsAfter({"MinusButton", "PlusButton"}), "31");
}

TEST_F(SkipAdScreenTest, APassHolderOpensAMysteryBoxForEachCard) {
  Deliver("2004");
  SetCount(kTicket, 5);
  const int boxes = Mall().GetRewardRemainingTime();
  Open<LimitedMallView>(LimitedMallViewParam{.CurIndex = LimitedMallViewParam::kBoxesPage});
  Click("BoxGetAllBtn");
  // Raises the count from 1 to 2, hence two cards spent and two openings fewer.
  Click("PlusButton");
  Click("ConfirmButton");
  DismissGains();
  EXPECT_EQ(Count(kTicket), 3);
  EXPECT_EQ(Mall().GetRewardRemainingTime(), boxes - 2);
}

TEST_F(SkipAdScreenTest, NothingIsSpentOrDoneOutsideTheRange) {
  // Either a limit of 0 or an empty inventory leaves no count to confirm, so the action must not
  // run at all.
  for (const auto& [held, most] : {std::pair(5, 0), std::pair(0, 5)}) {
    SetCount(kTicket, held);
    Ask(most);
    Click("ConfirmButton");
    EXPECT_EQ(Count(kTicket), held);
    EXPECT_TRUE(confirmed.empty());
  }
}

TEST_F(SkipAdScreenTest, TheFirstUnboughtBundleIsOfferedAndItsPurchaseClosesTheScreen) {
  SetCount(kTicket, 0);
  Deliver("5001");
  Await(OpenSampleLife());
  Click("PurchaseSkipAdButton");
  ASSERT_TRUE(WaitUntil([this] { return Shows("30元"); }));
  EXPECT_EQ(Open<SkipAdBundleView>()->ui->ItemParentTransform->ItemCount(), 2);
  Click("PurchaseButton");
  Pay();
  // The tickets were set to 0 before 5001 was delivered, so the 180 includes whatever that
  // delivery gave.
  EXPECT_EQ(Count(kTicket), 180);
  EXPECT_FALSE(IsViewOpen<SkipAdBundleView>());

  Deliver("5003");
  OpenView<SkipAdBundleView>();
  StepSeconds(1);
  EXPECT_FALSE(IsViewOpen<SkipAdBundleView>()) << "nothing is left to offer";
}

class LevelPassTest : public MallTest {
 protected:
  // The amounts of 10009, the ticket that the test counts, are all different, so its total tells
  // which rewards were paid: 311 is 1 + 10 + 100 + 200.
  LevelPassTest() {
    UseTables(R"(
      replace: [UpgradeRewardContent]
      UpgradeRewardContent:
        - {Level: 2, BasicReward: {10009: 1}, ExtraReward: [{10009: 10}, {10019: 1}]}
        - {Level: 4, BasicReward: {10009: 100}, ExtraReward: [{10009: 200}]}
        - {Level: 8, BasicReward: {10019: 1}, ExtraReward: [{10019: 1}]}
    )");
  }

  void ClaimRow(int row) {
    Click(fmt::format("Adapter/{}/GetButton", row));
    DismissGains();
  }
};

TEST_F(LevelPassTest, EachRewardIsPaidOnceAndTheExtrasNeedThePass) {
  // Level 5 reaches the rows of levels 2 and 4 but not that of 8.
  GetModel<VitalSpiritModel>().Level = 5;
  SetCount(kTicket, 0);
  Open<UpgradeRewardView>();
  const auto list = Open<UpgradeRewardView>()->ui->Adapter;  // shown a second time, it still listens
  const auto row = [list](int index) { return list->CellAt<UpgradeRewardGridItemHolder>(index); };
  Click("Adapter/2/GetButton");
  EXPECT_THAT(TakeToasts(), ElementsAre("未达成任务目标"));
  // The bar of a row runs to the next row's level: from 4 to 8, level 5 is (5 - 4) / (8 - 4) =
  // 0.25. The last row has no next level and hides its bar.
  EXPECT_FLOAT_EQ(row(1)->Progress->GetComponent<Slider>()->Value(), 0.25F);
  EXPECT_FALSE(row(2)->Progress->IsActiveSelf());

  ClaimRow(0);
  // The basic reward is already taken, so this tap reaches for the extras and must pay nothing
  // without the pass.
  Click("Adapter/0/GetButton");
  EXPECT_THAT(TakeToasts(), ElementsAre("购买飞升令以解锁额外奖励"));
  EXPECT_EQ(Count(kTicket), 1);
  EXPECT_FALSE(row(0)->ClaimableMark->IsActiveSelf());

  ClickText("68元购买");
  Pay();
  // Buying the pass makes a row claimable again when its basic reward was taken earlier; the next
  // claim adds only the extra 10.
  EXPECT_TRUE(row(0)->ClaimableMark->IsActiveSelf());
  ClickText("已解锁");
  EXPECT_THAT(TakeToasts(), Contains("飞升令额外奖励已解锁"));
  ClaimRow(0);
  EXPECT_EQ(Count(kTicket), 11);
  // Nothing of this row was claimed before, so one tap pays basic and extra together, 100 + 200.
  ClaimRow(1);
  EXPECT_EQ(Count(kTicket), 311);

  RestartAsIfKilled();
  Open<UpgradeRewardView>();
  EXPECT_TRUE(Shows("已\n领\n取"));
  EXPECT_FALSE(Tap("Adapter/0/GetButton") || Tap("Adapter/1/GetButton"));
  EXPECT_EQ(Count(kTicket), 311);
}

}  // namespace
}  // namespace Game
