/*
 * Checks a life's attributes, income, settlement and saving. The fixture loads its tables first,
 * then sets up the items and the life that read them. The tests reach that life through two
 * references, and CurrentLife() hands the same object to the code under test.
 */
#include <gmock/gmock.h>

#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"
#include "support/engine_test.h"
#include "support/tables/test_tables.h"

namespace Game {
namespace {

using enum AttrType;

class LifeStateTest : public EngineTest {
 protected:
  LifeStateTest() {
    UseOnlyTables(R"(
      Vertical: {MoneySeasonBase: 100, MoneySeasonExtraAdd: 10, MoneySeasonMaxNum: 250, MysteryMoneySeasonBase: 50}
      Attr:
        - {ID: 1, Key: XW, Name: 修为, BitKey: XWP, ActOnSystemsKey: XWP, ActOnSystemsStatus: 2}
        - {ID: 2, Key: XWP, MaxValue: 50}
        - {ID: 3, Key: MoneyEP}
        - {ID: 4, Key: WuliI, Name: 物伤减免}
      Item:
        - {ID: 10001, Flag: soul}
        - {ID: 1, BagType: 1, Type: 3, Quality: B}
        - {ID: 2, BagType: 1, Type: 8, Quality: B}
        - {ID: 3, BagType: 1, Type: 8, Quality: B}
        - {ID: 4, BagType: 2, Type: 3, Quality: B}
      FinishReward:
        - {ID: 1, MinYear: 10, NumRange: [{Type: 3, Min: 2, Max: 2}]}
        - {ID: 2, MinYear: 0, Diffculty: 1}
        - {ID: 3, MinYear: 50, NumRange: [{Type: 8, Min: 30, Max: 30}]}
      Talent: [{ID: 1}, {ID: 3}]
    )");
    ItemHelper::Init();
    life.Init();
    RuleStreams::Settle(1);
  }

  // Both references are bound before the constructor's body runs, so it can call life.Init().
  // attrs refers into life and must stay declared after it.
  GlobalUserData& life = CurrentLife();
  AllAttrsCtrl& attrs = life.AllAttrsCtrl;
};

TEST_F(LifeStateTest, AnAttributeSumsItsSourcesAndFollowsItsCompanion) {
  int calls = 0;
  attrs.RegisterOnValueChanged(XW, [&] { ++calls; });
  attrs.AddValue(XW, 21, "origin");
  attrs.AddValue(XWP, 10, "Talent");
  // XWP is a percentage on XW: 21 * 1.1 = 23.1, which counts as 24.
  EXPECT_EQ(attrs.GetFinalAttrValue(XW), 24);
  attrs.SetValue(XWP, 10, "Talent");
  // One call came from XW and one from its companion XWP; setting the value it already has adds
  // none.
  EXPECT_EQ(calls, 2);

  attrs.AddValue(XWP, 60, "Welkin");
  EXPECT_EQ(attrs.GetValue(XWP), 50);
  // Taking 99 from Welkin removes only what Welkin gave, so Talent's 10 stays.
  attrs.ReduceValue(XWP, 99, "Welkin");
  EXPECT_EQ(attrs.GetValue(XWP), 10);
  attrs.ReduceValue(XW, 1, "Plot", false);
  // With false the cut does not show here yet. Once Talent is reset, the final value is 21 - 1 =
  // 20 with no percentage on top.
  EXPECT_EQ(attrs.GetValue(XW), 21);
  attrs.ResetValue("Talent");
  EXPECT_EQ(attrs.GetFinalAttrValue(XW), 20);

  attrs.Reset();
  calls = 0;
  attrs.AddValue(XW, 1, "origin");
  attrs.AddValue(HD, 1, "origin");
  // Reset drops the listener as well, and HD has no row in the table, so both terms are 0.
  EXPECT_EQ(calls + attrs.GetFinalAttrValue(HD), 0);
}

TEST_F(LifeStateTest, BonusTextsAreScaledThroughTheStore) {
  attrs.AddValue(XWP, 50, "Talent");
  const std::vector<cfg::Role::AddAttr> bonuses{{XW, 5}, {WuliI, 8}};
  // 5 * 1.5 = 7.5 is shown as 7: the text rounds down where the final value above rounds up.
  EXPECT_EQ(StaticHelper::GetAttrStr(bonuses, attrs, 2), "<color=#DAC29D>属性:</color>修为值+7,物伤减免+8%");
  EXPECT_THAT(StaticHelper::GetAttrStr({&bonuses[1], 1}, attrs, 4), testing::EndsWith("降低敌方8%物伤"));
}

TEST_F(LifeStateTest, IncomeCountsCappedStonesAndRoundsHalfToEven) {
  life.SetStone(9999);
  attrs.AddValue(MoneyEP, 50, "Talent");
  // Stones count up to 250 and add a tenth: (100 + 25) * 1.5 = 187.5, which goes to the even 188.
  // With 30 stones, 103 * 1.5 = 154.5 goes to 154.
  EXPECT_EQ(life.CalcSeasonAddMoney(PLOTTYPE::PlotType1), 188);
  EXPECT_EQ(life.CalcSeasonAddMoney(PLOTTYPE::PlotType2), 75);
  EXPECT_EQ(life.CalcSeasonAddMoney(PLOTTYPE::PlotType3), 603);
  life.SetStone(30);
  EXPECT_EQ(life.CalcSeasonAddMoney(PLOTTYPE::PlotType1), 154);
}

TEST_F(LifeStateTest, TheSettlementPaysTheLastRowReached) {
  EXPECT_THAT(DrawFinishReward(9, {}), testing::IsEmpty());
  // Year 49 still falls to the row of year 10. Item 4 has the right type but the other BagType, so
  // both draws give item 1.
  EXPECT_THAT(DrawFinishReward(49, {}), testing::ElementsAre(1, 1));
  life.CreateGoods(999, {.relicPieceId = 3});
  life.MultiGoods(2);
  life.SaveGoodsToItem();
  EXPECT_EQ(ItemHelper::GetCount(3), 60);
  EXPECT_EQ(ItemHelper::GetCount(GlobalUserData::ExpItemId), 3800);
  // From 26 to 99 the values fit 220 + 16 * age: 220 + 416 = 636 and 220 + 1584 = 1804.
  for (const auto [age, experience] : {std::pair(24, 0), {25, 220}, {26, 636}, {99, 1804}, {100, 2200}, {101, 2210}}) {
    EXPECT_EQ(GlobalUserData::CalculateExperience(age), experience) << age;
  }
}

TEST_F(LifeStateTest, ALivingLifeIsRestoredAndADeadOneIsNeverSaved) {
  GameStorageSystem::Register(&UserDataManager::Instance());
  attrs.AddValue(XW, 21, "origin");
  life.SetStone(-5);
  life.SetLifeCurr(40);
  life.listTalent = {3, 1};
  GameStorageSystem::SaveData();
  life.SetLifeCurr(41);
  life.IsDead = true;
  // This save must leave the earlier one in place, so the load below gives 40 and not 41.
  GameStorageSystem::SaveData();

  life.ResetValue();
  GameStorageSystem::LoadData();
  EXPECT_EQ(attrs.GetAttrCtrl(XW)->Info(), "origin: 21\n");
  EXPECT_EQ(attrs.GetValue(XW), 21);
  EXPECT_EQ(life.Stone(), -5);
  EXPECT_EQ(life.LifeCurr(), 40);
  EXPECT_THAT(life.listTalent, testing::ElementsAre(3, 1));
}

}  // namespace
}  // namespace Game
