/*
 * Drives the home screen through its buttons and checks the level, elixirs, attribute points,
 * stamina, and the entries that lead elsewhere. Tables are patched and items added first, then a
 * tap or a jump of the clock follows, and the result is read from the screen and from the
 * account's models. Restarts in the middle of a test show that the outcome was saved and is not
 * applied a second time.
 */
#include "framework/utils/time_util.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/mall/mall_model.h"
#include "game/mall/push/push_gift_model.h"
#include "game/state/user/user_model.h"
#include "hub_test.h"

namespace Game {
namespace {

class HomeTest : public HubTest {
 protected:
  static constexpr int kDew = 16001;     // 1500 experience
  static constexpr int kMarrow = 16004;  // 12000

  static VitalSpiritViewController& Home() { return *GetSingletonView<VitalSpiritView>()->ui; }
};

TEST_F(HomeTest, AnElixirRaisesTheLevelAndOpensEntriesAtOnce) {
  // With the two rows below, 250 experience pays the 100 of level 1 and leaves 150 towards the 200
  // of level 2. That gives level 1, "150/200" and one free point.
  PatchRow(&cfg::Tables::Elixir, kDew, [](auto& row) { row.AddSpirit = 250; });
  PatchRow(&cfg::Tables::PlayerLevel, 1, [](auto& row) { row = {1, 100, 100}; });
  PatchRow(&cfg::Tables::PlayerLevel, 2, [](auto& row) { row = {2, 200, 300}; });
  Click("Souls/Locked");
  EXPECT_THAT(TakeToasts(), ElementsAre("灵魂修炼等级达到1级后开启法宝"));

  ItemHelper::AddItem(kDew, 1);
  Open<VitalSpiritView>();  // shown a second time, it still listens
  Click("elixirButton");
  Click("ElixirList/0");
  EXPECT_EQ(Home().ElixirList->ItemCount(), 0);
  EXPECT_EQ(Home().Spiritroot->ChildCount(), 2) << "a spirit flies";
  StepSeconds(1);
  EXPECT_EQ(Home().Spiritroot->ChildCount(), 1);

  // The second pass repeats the same checks after a restart, so what the elixir did must come back
  // from the save.
  for (int start = 0; start < 2; ++start) {
    for (const char* text : {"灵魂修炼等级：1", "150/200", "可用属性点：1", "修行目标"})
      EXPECT_TRUE(Shows(text)) << text;
    EXPECT_TRUE(Home().GeneralSoulBtn->IsActiveSelf());
    EXPECT_FALSE(Home().PartnerBtn->IsActiveSelf());
    // Experience is used up as it arrives and does not stay in the bag as an item.
    EXPECT_EQ(ItemHelper::GetCount(kExpItemId), 0);
    Restart();
  }
}

TEST_F(HomeTest, HoldingUsesOneKindUpAndOneTapUsesTheRest) {
  ItemHelper::AddItem(kDew, 2);
  ItemHelper::AddItem(kMarrow, 4);
  Click("elixirButton");
  Step(2);
  ASSERT_TRUE(Hold("ElixirList/0", 2));
  // The first cell holds the four kMarrow, though kDew was added first. When they run out, kDew
  // moves into the cell under the finger, and the hold has to stop there: 48000, not more.
  EXPECT_EQ(TotalExp(), 4 * 12000) << "the hold must not run on into the kind that takes the cell";

  Click("ElixirOneUseBtn");
  Click("ElixirOneUseBtn");
  EXPECT_THAT(TakeToasts(), ElementsAre("使用道具成功", "无物品可使用"));
  // One tap uses both remaining kDew, 3000 in all. The second tap finds nothing and adds nothing.
  EXPECT_EQ(TotalExp(), 4 * 12000 + 2 * 1500);
  EXPECT_EQ(Spirit().Addpoint, Spirit().Level);
}

TEST_F(HomeTest, ExperienceBeyondTheLastLevelIsKeptWithoutOverflow) {
  // Three times INT_MAX is about 6.4 billion, far beyond an int. The level stops at 500, and the
  // rest must stay positive, where an overflow could turn it negative.
  for (int i = 0; i < 3; ++i) ItemHelper::AddItem(kExpItemId, INT_MAX);
  EXPECT_EQ(Spirit().Level, 500);
  EXPECT_GT(Spirit().UsedExp, 0);
  EXPECT_TRUE(WaitUntil([this] { return Shows("已满级"); }));
}

TEST_F(HomeTest, PointsArePlacedAndReset) {
  ReachLevel(10);
  for (const char* button : {"buttonAttriZH", "buttonAttriJG", "buttonAttriJG"}) Click(button);
  Hold("buttonAttriZL", 3);
  Click("buttonAttriML");
  // Ten points: one to ZH, two to QY by buttonAttriJG, and the hold on buttonAttriZL puts the
  // remaining seven into JJ. The tap for ML comes when none is left, so it stays 0.
  EXPECT_THAT((std::array{Spirit().ZH, Spirit().QY, Spirit().JJ, Spirit().ML, Spirit().Addpoint}),
              ElementsAre(1, 2, 7, 0, 0));

  Click("buttonResetAttri");
  Click("CommonSelectView/buttonSure");
  // Said once the reset is on the disk.
  EXPECT_TRUE(WaitUntil([this] { return std::ranges::count(TakeToasts(), "重置真元成功") == 1; }));
  EXPECT_TRUE(Shows("可用属性点：10"));
  EXPECT_EQ(Spirit().JJ, 0);
}

TEST_F(HomeTest, AnOlderSavesExperienceBecomesElixirsOnceEvenOnANewDay) {
  // 14000 becomes one kMarrow of 12000, and the 2000 left are rounded up to two kDew of 1500.
  Spirit().Exp = 14000;
  Spirit().SetNewVersionFirstLogin(false);
  Restart(kDay);
  EXPECT_TRUE(WaitUntil([this] { return Shows("您的未使用真元经验已转化为丹药"); }));
  // A second restart must not convert again, so the counts below are those of a single conversion.
  Restart();
  EXPECT_EQ(ItemHelper::GetCount(kDew), 2);
  EXPECT_EQ(ItemHelper::GetCount(kMarrow), 1);
  EXPECT_EQ(TotalExp(), 0);
}

TEST_F(HomeTest, TheBarFollowsStaminaAsItRecovers) {
  SetConstant(&cfg::VerticalDefine::RecoverPowerNum, 5);
  GetModel<UserModel>().ChangePower(-2);
  EXPECT_TRUE(WaitUntil([this] { return Shows("118/120"); }));
  EXPECT_TRUE(Shows("后恢复5点体力"));
  // One recovery of 5 on 118 would make 123, but the bar stops at 120 and the countdown goes away.
  JumpClock(ConfigManager::Constants().RecoverPowerTime);
  EXPECT_TRUE(Shows("120/120"));
  EXPECT_FALSE(Shows("后恢复"));
}

TEST_F(HomeTest, TheNewbieEntryLeavesWhenItsCountdownEnds) {
  ReachLevel(1);
  GetModel<UserModel>().NewbieTaskEndUnixTime = kFirstStartTime + kHour;
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("00:59:"));
  JumpClock(kHour);
  StepSeconds(0.5);
  EXPECT_FALSE(Shows("修行目标"));
}

TEST_F(HomeTest, TheSwitchesHideWhatCannotBeBought) {
  const auto paidEntries = [this](ServerSwitches switches) {
    SetSwitches(switches);
    // The screen is opened again after the switches change, so that it is shown under the new
    // ones. The names come back in the order of the list below.
    Open<VitalSpiritView>();
    std::vector<std::string> shown;
    for (const char* name : {"修行目标", "月卡", "飞升令", "充值豪礼", "限时礼包", "贺礼", "焚香"}) {
      if (Shows(name)) shown.emplace_back(name);
    }
    return shown;
  };
  ReachLevel(20);
  EXPECT_THAT(paidEntries({}), ElementsAre("修行目标", "月卡", "飞升令", "充值豪礼", "限时礼包", "焚香"));
  EXPECT_THAT(paidEntries({.monthCard = false}), ElementsAre("修行目标", "飞升令", "充值豪礼", "限时礼包", "贺礼"));
  // Without payment even 修行目标 goes, though it stays when just the month card is off.
  EXPECT_THAT(paidEntries({.pay = false}), ElementsAre());
}

// The mark tells of income lost: idling for the whole limit loses none.
TEST_F(HomeTest, TheMysteryCardMarksOnlyIdlingBeyondItsLimit) {
  PatchRow(&cfg::Tables::MysteryDifficulty, 1, [](auto& floor) { floor.LimitTime = 3600; });
  // 3599 comes last on purpose: it follows a marked case, so the mark must also be taken off
  // again.
  for (const auto& [idleSeconds, isMarked] : {std::pair{3600.0, false}, {3601.0, true}, {3599.0, false}}) {
    GetModel<MysteryModel>().OnHookUnixTime = TimeUtil::CurrentUnixTime() - idleSeconds;
    SendEvent(RefreshMysteryEvent{});
    EXPECT_EQ(Home().ExpTipsObj->IsActiveSelf(), isMarked) << idleSeconds;
  }
}

TEST_F(HomeTest, EachEntryLeadsToItsScreen) {
  // With all these gifts bought, the entry answers with a toast in place of a screen.
  for (auto& [gift, isBought] : GetModel<MallModel>().OverFlowGiftStatusDict) isBought = true;
  GetModel<PushGiftModel>().PushGiftDataUnixTimeDict["6401"] = kFirstStartTime + kDay;
  ReachLevel(20);
  Click("ShopTimeLimitedBtn");
  EXPECT_THAT(TakeToasts(), Contains("礼包已经售罄啦，道友敬请期待新的礼包上架"));

  const std::pair<const char*, const char*> entries[] = {
      {"SamsaraBtn", "SelectDiffView"},    {"GeneralSoulBtn", "GeneralSoulBagView"},
      {"PartnerBtn", "PartnerView"},       {"Talent", "TalentTreeView"},
      {"BagBtn", "ItemBagView"},           {"AchieveBtn", "AchievementMainView"},
      {"SettingBtn", "UISettingView"},     {"NoticeBtn", "UIMessageView"},
      {"PowerBtn", "AcquirePowerView"},    {"NewbieTaskBtn", "NewbieTaskView"},
      {"MonthCard", "CardView"},           {"UpgradeRewardBtn", "UpgradeRewardView"},
      {"ShopChouJiangBtn", "LuckyView"},   {"ShopStoneBtn", "StoreMainView"},
      {"OverChargeBtn", "OverChargeView"}, {"OverFlowGiftBtn", "PushGiftListView"},
      {"ShopPointBtn", "LimitedMallView"}, {"MysteryCardBtn", "MysteryCardView"}};
  for (const auto& [button, screen] : entries) {
    Click(fmt::format("VitalSpiritView/{}", button));
    StepSeconds(1);
    // The screen is found by the name of its root object, so the table needs no view types.
    // Closing it uncovers the home for the next button.
    const Handle<SceneObject> root = SceneObject::FindActive(screen);
    ASSERT_TRUE(root) << button;
    root->GetComponent<UIController>()->GetView()->Close();
  }
}

}  // namespace
}  // namespace Game
