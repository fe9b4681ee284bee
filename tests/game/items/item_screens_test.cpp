// The screens of the home bag and the collection, played by taps.
#include "game/items/bag/item_bag_tip_view.h"
#include "game/items/bag/item_bag_view.h"
#include "game/items/bag/item_consumables_view.h"
#include "game/items/kinds/treasure_detailed_view.h"
#include "game/items/souls/general_soul_bag_view.h"
#include "game/items/souls/soul_detailed_view.h"
#include "game/items/souls/soul_up_level_view.h"
#include "game/items/techniques/treasure_bag_view.h"
#include "game/state/user/user_model.h"
#include "items_test.h"

namespace Game {
namespace {

using testing::ElementsAre;

class ItemScreensTest : public ItemsTest {
 protected:
  // Views may take a moment to go, so this polls with a limit of 3 and gives false if the view is
  // still open by then.
  template <class T>
  bool Closes() {
    return WaitUntil([] { return !IsViewOpen<T>(); }, 3);
  }
};

// Level L costs 2 * L fragments. The sword at 4 pays 8 of its 9, and level 5 then asks 10, hence
// "1/10". Level 5 also opens the talent 大悟.
TEST_F(ItemScreensTest, ASoulIsRaisedFromTheCollection) {
  SetLevel(kSword, 4);
  ItemHelper::AddItem(kSwordPiece, 9);
  WatchTasks();
  Open<GeneralSoulBagView>();
  Click("GridView/0");
  ASSERT_TRUE(Appears("初悟"));
  Click("upLevelBtn");
  EXPECT_TRUE(Appears("大悟"));
  // The new value is waited for first; the old one must then stand on the same popup, so it can be
  // checked at once.
  ASSERT_TRUE(Appears("修为 +17"));
  EXPECT_TRUE(Shows("修为 +15"));
  Click("SoulUpTipsView/closeBtn");

  Click("upLevelBtn");
  EXPECT_EQ(LastToast(), "碎片不足");
  // The second tap was refused for want of fragments, so the single entry also proves that a
  // refusal reports no task progress.
  EXPECT_THAT(tasks, ElementsAre("WeaponLevel_5+1"));
  Click("SoulUpLevelView/back_button");
  EXPECT_TRUE(Appears("1/10"));

  // Two fragments are just the price of the bell's first level. It reaches level 2 and shows
  // "0/4", while the sword, with 1 of 10, is passed over.
  ItemHelper::AddItem(kBellPiece, 2);
  Click("upAllBtn");
  ClickText("确定");
  EXPECT_TRUE(WaitUntil([this] { return LastToast() == "所有可升级的法宝升级成功"; }));
  EXPECT_TRUE(Appears("0/4"));
}

// An essence makes one sword fragment, and five fragments decompose into one essence. The amounts
// offered follow the levels they pay for, not single units.
TEST_F(ItemScreensTest, FragmentsAreMadeByTheLevelAndDecomposedAtTheTop) {
  SetLevel(kSword, 5);
  ItemHelper::AddItem(kSwordPiece, 2);
  ItemHelper::AddItem(kEssence, 25);
  WatchTasks();
  Open<SoulUpLevelView>(SoulViewParam{.SoulID = kSword});
  Click("exchangeBtn");
  // Level 5 needs 10 fragments and 2 are held, so the dialog begins at the missing 8.
  ASSERT_TRUE(Appears("数量:25-8"));
  Click("PlusBtn");
  // Two levels cost 10 + 12 = 22 fragments, less the 2 held: 20 essences.
  EXPECT_TRUE(Shows("数量:25-20"));
  Click("PlusBtn");
  // A third level would take 14 more, so the step stops at the 25 essences owned and the gain
  // stays at two levels.
  EXPECT_TRUE(Shows("数量:25-25") && Shows("等级+2"));
  // Minus goes back to the amount for one level, 8, and not to 20, which is why 2 + 8 = 10
  // fragments and 25 - 8 = 17 essences follow.
  Click("MinusBtn");
  Click("SureBtn");
  EXPECT_EQ(Count(kSwordPiece), 10);
  EXPECT_EQ(Count(kEssence), 17);
  EXPECT_THAT(tasks, ElementsAre("OmnipotentFragment+1"));

  // The level table ends at 19, so 20 is the top. The 10 fragments left from above become 10 / 5 =
  // 2 essences, 17 + 2 = 19.
  SetLevel(kSword, 20);
  Open<SoulUpLevelView>(SoulViewParam{.SoulID = kSword});
  EXPECT_TRUE(Shows("已满级"));
  Click("decomposeBtn");
  Click("SureBtn");
  EXPECT_EQ(Count(kEssence), 19);
  EXPECT_TRUE(Appears("碎片:0"));
}

// Each gift is worth 3 points. The amount starts at zero, which is refused with a toast, and is
// then set by the slider and the two buttons.
TEST_F(ItemScreensTest, AChosenAmountIsExchanged) {
  ItemHelper::AddItem(kGift, 7);
  WatchTasks();
  Open<ItemBagView>(ItemBagViewParam::Home());
  ClickText("礼物");
  Click("GridView/0/BG");
  Click("ItemBagTipView/leftBtn");
  Click("ItemConsumablesView/rightBtn");
  EXPECT_EQ(LastToast(), "未选择转化数量");
  Click("ItemConsumablesView/Slider");
  EXPECT_TRUE(Shows("拥有:7-3"));
  // Holding the button repeats it up to all 7 gifts, where the toast tells of the limit. One step
  // back leaves 6, worth 6 * 3 = 18 points, and one gift stays in the bag.
  Hold("plusBtn", 2);
  EXPECT_EQ(LastToast(), "已经达到最大兑换数量");
  Click("minusBtn");
  EXPECT_TRUE(Shows("拥有:0+18"));
  Click("ItemConsumablesView/rightBtn");
  EXPECT_EQ(Count(kPoints), 18);
  EXPECT_TRUE(Appears("X1"));
  // Six gifts went in one exchange, and the task counts the exchange, not the gifts.
  EXPECT_THAT(tasks, ElementsAre("BagExchange+1"));
}

// Both souls start below the top, so the first try finds nothing to convert. With the sword at 20
// its 3 fragments give 3 * 10 = 30 points, and the bell's 4 must stay.
TEST_F(ItemScreensTest, OneKeyConvertsOnlyTheFragmentsOfSoulsAtTheTop) {
  ItemHelper::AddItem(kSwordPiece, 3);
  ItemHelper::AddItem(kBellPiece, 4);
  Open<ItemBagView>(ItemBagViewParam::Home());
  // The tab shown at first has no button to tap; it is there once the fragments' tab is chosen.
  EXPECT_FALSE(Tap("ChangeBtn"));
  ClickText("碎片");
  Click("ChangeBtn");
  ClickText("确定");
  EXPECT_EQ(LastToast(), "当前页签无可转化的物品");

  SetLevel(kSword, 20);
  Click("ChangeBtn");
  ClickText("确定");
  // Told once it is on the disk.
  EXPECT_TRUE(WaitUntil([this] { return LastToast() == "转化成功获得积分30"; }));
  EXPECT_EQ(Count(kSwordPiece), 0);
  EXPECT_EQ(Count(kBellPiece), 4);
}

// What the tip's button does comes from the item's JumpType: the pill is used on the spot, the
// sword's fragment leads to the collection.
TEST_F(ItemScreensTest, TheTipUsesAPillOrLeadsToTheItemsScreen) {
  Open<ItemBagView>(ItemBagViewParam::Home());
  Open<ItemBagTipView>(ItemBagTipViewParam{.Item = ItemHelper::AddItem(kPill, 1)});
  ClickText("使用");
  EXPECT_EQ(LastToast(), "体力已满无法使用丹药");
  UserModel& user = GetModel<UserModel>();
  const int full = user.Power();
  // One point below full is enough for the pill to be accepted. Its 10 are added whole, with no
  // cut at the full value: full - 1 + 10 = full + 9.
  user.ChangePower(-1);
  ClickText("使用");
  EXPECT_EQ(user.Power(), full + 9);
  EXPECT_EQ(Count(kPill), 0);
  ASSERT_TRUE(Closes<ItemBagTipView>());

  Open<ItemBagTipView>(ItemBagTipViewParam{.Item = ItemHelper::AddItem(kSwordPiece, 1)});
  ClickText("前往");
  EXPECT_TRUE(Closes<ItemBagView>());
  EXPECT_TRUE(Appears("一键升级"));
}

// A view is captured with the second item alone, then with the first and the second in turn
// without closing between. Differing pixels mean that something of the first item stayed behind.
TEST_F(ItemScreensTest, AScreenShownAgainKeepsNothingOfTheLastItem) {
  // The empty tag carries the view type, since a lambda's template argument is awkward to name in
  // a call. The parameters are not deduced, so callers can pass plain braces.
  const auto expectSame = [this]<class T>(std::type_identity<T>, typename T::ParamType first,
                                          typename T::ParamType then) {
    const auto look = [this](const typename T::ParamType& param) {
      Open<T>(param);
      // The picture is taken after a second, so that an opening animation does not count as a
      // difference.
      StepSeconds(1);
      return Capture().pixels;
    };
    const auto fresh = look(then);
    CloseView<T>();
    StepSeconds(1);
    look(first);
    EXPECT_TRUE(look(then) == fresh) << TypeId::Of<T>().Name();
    CloseView<T>();
    StepSeconds(1);
  };
  // Nothing may move behind the popups.
  Open<GeneralSoulBagView>();
  for (int star = 0; star < 3; ++star) Souls().AddSoulItem(kSword);
  const Item* piece = ItemHelper::AddItem(kSwordPiece, 1);
  const Item* gift = ItemHelper::AddItem(kGift, 1);

  const std::type_identity<SoulDetailedView> soul;
  // The sword has talents and a fetter and the bell has neither, so going both ways shows parts
  // left over as well as parts that fail to return.
  expectSame(soul, {.ID = kSword, .iType = 2}, {.ID = kBell, .iType = 3});
  expectSame(soul, {.ID = kBell, .iType = 1}, {.ID = kSword, .iType = 2});
  expectSame(std::type_identity<TreasureDetailedView>(), {.ID = kLuck, .iType = 1}, {.ID = kFence, .iType = 2});
  expectSame(std::type_identity<ItemBagTipView>(), {.Item = piece}, {.Item = gift});
  expectSame(std::type_identity<ItemConsumablesView>(), {.leftItem = piece}, {.leftItem = gift});
}

TEST_F(ItemScreensTest, TheTechniqueBagSaysWhenItIsEmptyAndOpensItsEntries) {
  Open<TreasureBagView>();
  EXPECT_TRUE(Shows("行囊里还没有功法"));
  // The list is written straight into the model, so the event has to be sent by hand for the open
  // view to rebuild.
  Techniques().Model().TreasureBagList = {kBreath};
  SendEvent(TreasureBagRefreshEvent{});
  Click("Content/0/BG");
  EXPECT_TRUE(Appears("家境大涨"));
}

}  // namespace
}  // namespace Game
