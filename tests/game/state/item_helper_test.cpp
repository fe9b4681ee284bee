/*
 * Checks how items are counted, spent and converted, on a table of five items. The fixture loads
 * the table before it calls ItemHelper::Init, and gtest builds the fixture anew for each test.
 * Within a test each call starts from the counts that the earlier ones left.
 */
#include "game/state/bag/item_helper.h"

#include <gmock/gmock.h>

#include "framework/events/event_bus.h"
#include "storage/storage_manager.h"
#include "support/engine_test.h"
#include "support/tables/test_tables.h"

namespace Game {
namespace {

using namespace ItemHelper;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kJade = 1, kPiece = 2, kEssence = 3, kPill = 4, kTicket = 5, kUnknown = 99;

class ItemHelperTest : public EngineTest {
 protected:
  ItemHelperTest() {
    UseOnlyTables(R"(
      Item:
        - {ID: 1, Flag: LingYu}
        - {ID: 2, BagType: 1, Type: 1, ExChange: {Id: 3, Num: 5}, ExChangeRadio: 3, ExChange2: {Id: 1, Num: 10}}
        - {ID: 3, BagType: 1, MaxNum: 99, ExChange: {Id: 1, Num: 1}, ExChangeRadio: -1, ExChange2: {Id: 99, Num: 1}}
        - {ID: 4, BagType: 2}
        - {ID: 5, BagType: 1, Flag: Lucky}
    )");
    Init();
  }

  static std::vector<int> Ids(const std::vector<const Item*>& items) {
    std::vector<int> ids;
    for (const Item* item : items) ids.push_back(item->ID);
    return ids;
  }
};

TEST_F(ItemHelperTest, CountsStayBetweenZeroAndTheCap) {
  EXPECT_EQ(AddItem(kEssence, 500)->LeftNum, 99);
  EXPECT_EQ(AddItem(kEssence, -500)->LeftNum, 0);
  AddItem(kJade, INT_MAX);
  // Row 1 sets no MaxNum, so its cap is INT_MAX, where one more must not overflow.
  EXPECT_EQ(AddItem(kJade, 1)->LeftNum, INT_MAX);
  EXPECT_EQ(AddItem(kUnknown, 1), nullptr);
}

TEST_F(ItemHelperTest, AUsedUpItemLeavesItsBagButAFlaggedOneIsAlwaysHeld) {
  EXPECT_THAT(GetItemList(OutsideBag), IsEmpty());
  AddItem(kEssence, 1);
  const Item* piece = AddItem(kPiece, 2);
  AddItem(kTicket, 1);
  AddItem(kPill, 1);
  for (const int refused : {3, 0, -1}) EXPECT_FALSE(UseItem(kPiece, refused));
  EXPECT_THAT(Ids(GetItemListByType(1, OutsideBag)), ElementsAre(kPiece));

  EXPECT_TRUE(UseItem(kPiece, 2));
  EXPECT_TRUE(UseItem(kTicket, 1));
  ClearBag(InsideBag);
  EXPECT_EQ(GetItem(kPiece), nullptr);
  EXPECT_EQ(GetItem(kPill), nullptr);
  // The pointer is read after the item left its bag, so the Item has to outlive its place there.
  EXPECT_EQ(piece->LeftNum, 0);
  EXPECT_NE(GetItemByFlag(ItemFlag::Lucky), nullptr);
  EXPECT_THAT(Ids(GetItemList(OutsideBag)), ElementsAre(kEssence));
}

TEST_F(ItemHelperTest, AListenerMaySpendWhatItIsToldOf) {
  std::vector<int> heard;
  RegisterOnValueChanged(ItemFlag::LingYu, [&](int count) {
    heard.push_back(count);
    UseItem(kJade, count, false);
  });
  int balance = 0;
  RegisterEvent<MoneyAcquireEvent>([&](const MoneyAcquireEvent& gain) { balance += gain.Amount * 10; });
  RegisterEvent<MoneyCostEvent>([&](const MoneyCostEvent& cost) { balance -= cost.Amount; });
  // The listener spends the 7 from inside AddItem, hears 0, and its UseItem of 0 is refused, which
  // ends the recursion. The balance is 7 * 10 - 7 = 63.
  AddItem(kJade, 7, false);
  EXPECT_THAT(heard, ElementsAre(7, 0));
  EXPECT_EQ(balance, 63);
  EXPECT_THAT(Global<RecordStore>().Encode().Dump(), testing::HasSubstr(R"("1":0)"));
}

TEST_F(ItemHelperTest, ConvertsWholeLotsAndNeverForNothing) {
  AddItem(kPiece, 7);
  EXPECT_FALSE(ExChangeItem(kPiece, 8));
  EXPECT_FALSE(ExChangeItem(kPiece, 2));
  // Three pieces buy 5 essence: 7 / 3 is 2 lots, so 10 essence, and 7 - 6 leaves 1 piece.
  EXPECT_EQ(GetExChangeNum(kPiece, 7), 10);
  EXPECT_TRUE(ExChangeItem(kPiece, 7));
  EXPECT_EQ(GetCount(kPiece), 1);

  EXPECT_FALSE(ExChangeItem(kEssence, 5));
  // Divided by the row's ratio of -1, -5 would give a positive number of lots, so it must be
  // refused too.
  EXPECT_FALSE(ExChangeItem(kEssence, -5));
  EXPECT_FALSE(ExChangeItem2(kEssence, 5));
  EXPECT_EQ(GetCount(kEssence), 10);

  EXPECT_FALSE(ExChangeItem2(kPiece, -1));
  EXPECT_TRUE(ExChangeItem2(kPiece, 1));
  EXPECT_EQ(GetCount(kJade), 10);
  EXPECT_EQ(GetItem(kPiece), nullptr);
}

}  // namespace
}  // namespace Game
