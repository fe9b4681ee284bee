/*
 * Plays the screens a player passes before a life begins: views are opened, widgets clicked by
 * name and toasts read. Much of it is about what holds a start back, such as a lock, too little
 * stamina, unspent points or no soul chosen. Results are read from the current life, the account's
 * power and the item counts, so a test notes these before it acts and compares afterwards. The
 * lock check and the random spread are called directly, without a screen.
 */
#include "game/liferun/start/run_start.h"

#include "game/hub/hub_screens.h"
#include "game/items/souls/general_soul_model.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/start/assign_attr_view.h"
#include "game/liferun/start/big_plots.h"
#include "game/liferun/start/character_select_view.h"
#include "game/liferun/start/select_big_plot_view.h"
#include "game/liferun/start/select_diff_view.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_model.h"
#include "support/game_test.h"

namespace Game {
namespace {

using namespace testing;

class RunStartTest : public GameTest {
 protected:
  // The assertions below rest on these numbers: 9 power is one short of the cost of 10, and 20
  // points plus 6 extra make the 26 that a started life must have spent.
  RunStartTest() { UseTables("Vertical: {TotalAssignAttr: 20, ExtraAttr: 6, ConsumePowerNum: 10}"); }

  // Answers with the last toast after the click. A click that brings none gives an empty string,
  // so the comparison fails instead of reading from an empty list.
  std::string ToastOf(const Widget& button) {
    Click(button);
    const std::vector<std::string> toasts = TakeToasts();
    return toasts.empty() ? "" : toasts.back();
  }
};

TEST_F(RunStartTest, ADifficultyNeedsItsKeyAndTheStamina) {
  auto& user = GetModel<UserModel>();
  const auto& locks = ConfigManager::Tables().Lock.DataList;
  // ChangePower takes a difference, so this sets the power to 9 whatever it was. The locked
  // difficulty still answers with its lock text, which shows that the lock is judged before the
  // stamina.
  user.ChangePower(9 - user.Power());
  Open<SelectDiffView>(SelectDiffViewParam{});
  EXPECT_EQ(ToastOf("ItemDiff2/ItemSelect"), locks[1].LockDesc);
  EXPECT_EQ(ToastOf("ItemDiff1/QuickBtn"), "通过该难度才能使用该功能");
  // A quick run that cannot be had looks it, on an open difficulty and a locked one alike, and still says why.
  for (const char* entry : {"ItemDiff1/QuickBtn", "ItemDiff2/QuickBtn"})
    EXPECT_FALSE(ScreenQuery().Find(entry)->GetComponent<Button>()->LooksAble()) << entry;
  UserDataManager::Instance().MarkPlotSeen(locks[0].PassPlotID);
  Open<SelectDiffView>(SelectDiffViewParam{});
  EXPECT_TRUE(ScreenQuery().Find("ItemDiff1/QuickBtn")->GetComponent<Button>()->LooksAble());
  UserDataManager::Instance().MarkPlotSeen(locks[1].NeedPassPlotID);
  EXPECT_EQ(ToastOf("ItemDiff2/ItemSelect"), "体力不足");

  // Exactly 10 is enough.
  user.ChangePower(1);
  Click("ItemDiff2/ItemSelect");
  Click("buttonCharacter2");
  EXPECT_EQ(CurrentLife().gameDifficult, GameDifficult::NORMAL);
  EXPECT_THAT(CurrentLife().listTalent,
              ElementsAre(AnyOfArray(ConfigManager::Tables().Character.Get(1002).ListTalent)));
}

TEST_F(RunStartTest, ABigPlotOpensByItsLastLockAndLeadsToItsOwnDifficulties) {
  using enum cfg::Plot::LockKind;
  const cfg::Plot::LockType met{.Kind = SoulLevel, .Level = 0};
  const cfg::Plot::LockType unmet{.Kind = MysteryDiff, .Difficult = 1};
  // The last lock decides alone: an unmet one before it does no harm, a met one does not help, and
  // an empty list stays closed.
  EXPECT_TRUE(CheckUnLock(std::array{unmet, met}));
  EXPECT_FALSE(CheckUnLock(std::array{met, unmet}));
  EXPECT_FALSE(CheckUnLock({}));

  Open<SelectBigPlotView>();
  EXPECT_EQ(ToastOf("SelectBigPlotView/ItemSelect"), GetBigPlotItemDatas()[0].TipDesc);
  GrowAccount();
  Open<SelectBigPlotView>();
  Click("SelectBigPlotView/ItemSelect");
  EXPECT_TRUE(WaitUntil([this] { return Shows("返回剧情"); }));
  const auto view = Open<SelectDiffView>(SelectDiffViewParam{});
  EXPECT_EQ(view->ui->itemParent->Count(), 3);
  EXPECT_FALSE(Shows("返回剧情"));
}

TEST_F(RunStartTest, TheRandomSpreadIsAboutEvenAndSpendsEverything) {
  StartingPoints points;
  points.Grant(20);
  std::set<int> seen;
  RandomGenerator luck(1);
  for (int i = 0; i < 50; ++i) {
    // By the second round no point is free, so a spread has to take back the earlier one before it
    // deals again.
    points.SpreadAtRandom(luck);
    seen.insert({points.ValueOf(0), points.ValueOf(1), points.ValueOf(2)});
    EXPECT_EQ(points.Free(), 0);
  }
  EXPECT_THAT(seen, ElementsAre(3, 4, 5, 6));
}

TEST_F(RunStartTest, EntersOnceWithAllPointsSpentAndASoulChosen) {
  auto& user = GetModel<UserModel>();
  const int power = user.Power();
  SetSwitches({.freeAd = false});
  user.AutoSkipAd = true;
  ItemHelper::AddItem(kVoucherItemId, 3);
  const int vouchers = ItemHelper::GetCount(kVoucherItemId);
  SelectCharacterToAddTalent(1001);
  const auto ui = Open<AssignAttrView>()->ui;
  // Minus on an attribute without points gives nothing back, so one plus leaves 20 - 1 = 19.
  Click(ui->steppers[0]->buttonMinus);
  Click(ui->steppers[1]->buttonPlus);
  EXPECT_TRUE(Shows("19"));
  EXPECT_EQ(ToastOf("buttonEnter"), "还有可用属性没有分配");

  Click("SelectBtn");
  Click("buttonWatchAdToAddInitAttr");
  Click("itemWatchAd");
  Click("buttonRandomAssign");
  EXPECT_EQ(ItemHelper::GetCount(kVoucherItemId), vouchers);  // the life spends it as it begins
  EXPECT_EQ(ToastOf("buttonEnter"), "必须选择一个法宝");

  Click("SelectBtn");
  const int soul = ui->SoulContent->At<SoulOffer>(0)->Frame->ItemId();
  const int luck = CurrentLife().AllAttrsCtrl.GetValue(AttrType::QY);
  // Two taps before the game takes another step must start one life. A second start would add the
  // points again and lift QY to at least luck + 2 * assigned[1].
  ui->buttonEnter->onClick.Invoke();
  ui->buttonEnter->onClick.Invoke();
  const std::vector<int> assigned = CurrentLife().AsignAttrList;
  EXPECT_EQ(std::reduce(assigned.begin(), assigned.end()), 26);
  EXPECT_LT(CurrentLife().AllAttrsCtrl.GetValue(AttrType::QY), luck + 2 * assigned[1]);

  StepSeconds(3);
  EXPECT_TRUE(IsViewOpen<MainView>() && !IsViewOpen<AssignAttrView>());
  EXPECT_EQ(user.Power(), power - 10);
  EXPECT_EQ(ItemHelper::GetCount(kVoucherItemId), vouchers - 1);
  EXPECT_THAT(GetModel<GeneralSoulModel>().CharacterSoulsDict, ElementsAre(Pair(soul, 1)));
}

TEST_F(RunStartTest, ALifeNotYetBegunCanBeLeftForHome) {
  const int power = GetModel<UserModel>().Power();
  Open<CharacterSelectView>();
  Click("buttonBack");
  EXPECT_TRUE(WaitUntil([] { return IsViewOpen<VitalSpiritView>() && !IsViewOpen<CharacterSelectView>(); }));

  SelectCharacterToAddTalent(1002);
  Open<AssignAttrView>();
  Click("SelectBtn");
  Click("buttonBack");
  EXPECT_TRUE(WaitUntil([] { return IsViewOpen<VitalSpiritView>() && !IsViewOpen<AssignAttrView>(); }));
  EXPECT_FALSE(IsViewOpen<MainView>());
  // Choosing character 1002 had already prepared this life; leaving must take that back and cost
  // no power.
  EXPECT_THAT(CurrentLife().listTalent, IsEmpty());
  EXPECT_EQ(CurrentLife().PromotionCtrl.CurPeriodDefine(), nullptr);
  EXPECT_THAT(GetModel<GeneralSoulModel>().CharacterSoulsDict, IsEmpty());
  EXPECT_EQ(GetModel<UserModel>().Power(), power);
}

}  // namespace
}  // namespace Game
