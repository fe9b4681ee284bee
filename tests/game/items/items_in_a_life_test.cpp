// The life's bag and the detail screens, played by taps over the real run screen.
#include "game/companions/companion_events.h"
#include "game/items/bag/item_bag_view.h"
#include "game/items/kinds/treasure_detailed_view.h"
#include "game/items/souls/soul_detailed_view.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/start/character_select_view.h"
#include "game/state/static_helper.h"
#include "items_test.h"

namespace Game {
namespace {

using enum AttrType;

class ItemsInALifeTest : public ItemsTest {
 protected:
  // The life begins with the bell in its only open soul slot.
  void SetUp() override {
    // The order matters: the base sets the game up, the slot rule is patched before the life
    // starts, and the soul and the run screen need a life that has begun.
    ItemsTest::SetUp();
    // The second slot now waits for the last period, so the tests can count on a single one.
    PatchRow(&cfg::Tables::EquipUnLock, 2,
             [](auto& row) { row.PeriodNeed = ConfigManager::Tables().Period.DataList.back().ID; });
    SelectCharacterToAddTalent(StaticHelper::freeCharacterID);
    Souls().initEachGame(kBell);
    Open<MainView>(MainViewParam{});
  }

  // Opens the details of the bag's item at that place of the tab.
  void Pick(int tab, int index = 0) {
    // The bag is opened anew each time, so the index refers to the tab's present contents.
    Open<ItemBagView>(ItemBagViewParam::InRun(tab));
    Click(fmt::format("GridView/{}/BG", index));
  }

  // Gives the game a step, drops what is in memory and loads the storage again. Checks after it
  // read the saved life.
  void ContinueAfterAKill() {
    Step();
    RestartAsIfKilled();
    GameStorageSystem::LoadData();
  }
};

// One copy goes into the slot and one stays in the bag. A second equip is refused and must not add
// its 10 again; each copy then sells for 30 stones, 60 in all.
TEST_F(ItemsInALifeTest, ATechniqueIsEquippedOnceAndSoldFromTheBagAndFromItsSlot) {
  std::vector<int> sold;
  RegisterEvent<SellItem>([&](const SellItem& sale) { sold.push_back(sale.Id); });
  const int stones = CurrentLife().Stone();
  const int wit = Attr(ZH);
  Bag().AddBagById(kBreath, 2);
  Pick(ItemType::Technique);
  Click("EquipBtn");
  EXPECT_EQ(LastToast(), "功法装备成功");
  EXPECT_EQ(Attr(ZH), wit + 10);

  Pick(ItemType::Technique);
  Click("EquipBtn");
  EXPECT_EQ(LastToast(), "不可装备相同功法");
  Click("SellBtn");
  EXPECT_EQ(Count(kBreath), 0);
  EXPECT_TRUE(Shows(std::to_string(stones + 30)));

  // The bag holds no copy any more, so this sale has to empty the slot and take the 10 back.
  Open<TreasureDetailedView>(TreasureDetailedViewParam{.ID = kBreath});
  Click("SellBtn");
  EXPECT_THAT(sold, testing::ElementsAre(kBreath, kBreath));
  ContinueAfterAKill();
  EXPECT_EQ(Attr(ZH), wit);
  EXPECT_EQ(CurrentLife().Stone(), stones + 60);
}

// The first fence leaves the bag for the slot. The second is refused and must not be lost, so the
// count is 1 after both rounds.
TEST_F(ItemsInALifeTest, AFormationNeedsItsOneSlot) {
  Bag().AddBagById(kFence, 2);
  for (const char* answer : {"阵法装备成功", "阵法栏已满，无法装备"}) {
    Pick(ItemType::Formation);
    Click("EquipBtn");
    EXPECT_EQ(LastToast(), answer);
    EXPECT_EQ(Count(kFence), 1);
  }
}

// Unlike a technique, an equipped talisman still counts as a bag item. Replacing it therefore
// leaves both in the bag, and selling it there must clear the slot too.
TEST_F(ItemsInALifeTest, ATalismanStaysInTheBagIsReplacedOnRequestAndLeavesItsSlotWhenSold) {
  Bag().AddBagById(kStoneSkin, 1);
  Bag().AddBagById(kFireWard, 1);
  for (const char* answer : {"符箓装备成功", "已经装备该符箓了"}) {
    Pick(ItemType::Talisman);
    Click("EquipBtn");
    EXPECT_EQ(LastToast(), answer);
  }
  EXPECT_TRUE(Shows("已装备"));

  Pick(ItemType::Talisman, 1);
  Click("EquipBtn");
  // An occupied slot is overwritten only after this confirmation.
  ClickText("确定");
  EXPECT_TRUE(Talismans().checkHasFuLu(kFireWard));
  EXPECT_EQ(Count(kStoneSkin) + Count(kFireWard), 2);

  Click("GridView/1/BG");
  Click("SellBtn");
  ContinueAfterAKill();
  EXPECT_FALSE(Talismans().Model().IsHasFuLu());
  EXPECT_EQ(Count(kFireWard), 0);
}

// The bell starts in its slot with one star. Four of the five copies raise it to five stars, and
// the fifth is refused and sold at the one-star price of 10.
TEST_F(ItemsInALifeTest, ASoulMovesBetweenItsSlotAndTheBagWithAllItsStars) {
  const auto equip = [this] {
    Pick(ItemType::Soul);
    Click("EquipBtn");
    return LastToast();
  };
  Bag().AddBagById(kBell, 5);
  for (int star = 2; star <= 5; ++star) EXPECT_EQ(equip(), "你装备了钟法宝");
  EXPECT_EQ(equip(), "法宝栏法宝已经满星");
  Click("SellBtn");
  EXPECT_EQ(LastToast(), "出售钟法宝获得10灵石");

  Open<SoulDetailedView>(SoulDetailedViewParam{.ID = kBell, .iType = SoulDetailedViewParam::Equipped});
  ClickText("卸下");
  // A soul taken off returns as one copy for each star, so five stars give five bells.
  EXPECT_EQ(Count(kBell), 5);
  EXPECT_FALSE(SoulModel().IsHasSoulById(kBell));

  EXPECT_EQ(equip(), "你装备了钟法宝");
  Bag().AddBagById(kSword, 1);
  // With the bell back in the only open slot, a different soul finds no room and has to stay in
  // the bag.
  EXPECT_EQ(equip(), "法宝栏不足空间");
  EXPECT_EQ(Count(kSword), 1);
}

}  // namespace
}  // namespace Game
