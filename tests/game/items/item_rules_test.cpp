/*
 * Tests the rules for what a life holds (techniques, formations, talismans, elixirs, souls) and
 * for the bag and the soul fragments of the account. Things are added and removed through their
 * systems, and the outcome is read as attribute totals, toasts, stones and item counts. The
 * bonuses of several systems meet in the same attributes, so many checks are about one source
 * leaving without disturbing the others. What should survive a restart is saved, reloaded and
 * compared.
 */
#include "engine/core/random.h"
#include "game/items/souls/soul_fragments.h"
#include "items_test.h"

namespace Game {
namespace {

using enum AttrType;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using HoldingsTest = ItemsTest;
using SoulsTest = ItemsTest;
using BagTest = ItemsTest;

// Reads the life's attributes and the souls' own store in table order, so two snapshots can be
// compared place by place.
std::vector<int> AllValues() {
  std::vector<int> values;
  for (const AllAttrsCtrl* store : {&CurrentLife().AllAttrsCtrl, &GetModel<GeneralSoulModel>().AttrsCtrl}) {
    for (const auto& row : ConfigManager::Tables().Attr) values.push_back(store->GetValue(row.Key));
  }
  return values;
}

TEST_F(HoldingsTest, ATechniqueIsScaledStowedWhenDoubledAndSoldOnRemoval) {
  Techniques().Model().AttrsCtrl.AddValue(ZHP, 20, "tree");
  // With 5 as its second argument the technique is not taken at all, while 2 works.
  Techniques().AddTreasure(kBreath, 5);
  EXPECT_FALSE(Techniques().checkHasTreasure(kBreath));
  Techniques().AddTreasure(kBreath, 2);
  Techniques().AddTreasure(kCurse, 2);
  EXPECT_EQ(Attr(ZH), 12);

  Techniques().AddTreasure(kBreath, 0);
  EXPECT_EQ(LastToast(), "功法已放入背包");
  EXPECT_EQ(Count(kBreath), 1);
  // The double goes to the bag and adds no bonus of its own.
  EXPECT_EQ(Attr(ZH), 12);

  Techniques().RemoveTreasure(kBreath);
  Techniques().RemoveTreasure(kBreath);
  EXPECT_EQ(LastToast(), "出售吐纳功法获得30灵石");
  // Two removals, but stones for one.
  EXPECT_EQ(CurrentLife().Stone(), 30);
  EXPECT_EQ(Attr(ZH), 0);
}

TEST_F(HoldingsTest, TheLastMemberOfAFetterBringsItsBonusOnceAndTakesItAlong) {
  std::vector<int> counts;
  RegisterEvent<FetterCountChange>([&](const FetterCountChange& event) { counts.push_back(event.count); });
  Souls().AddSoulItem(kSword);
  Techniques().AddTreasure(kBreath, 0);
  EXPECT_EQ(Attr(JJ), 0);
  // The sword and the technique alone gave no JJ. The formation is the third member and completes
  // the fetter.
  Formations().AddZhenFa(kFence, 0);
  EXPECT_EQ(Attr(TZ), 22);
  // A second star of a member must not count as another member: the bonus stays at 8.
  Souls().AddSoulItem(kSword);
  EXPECT_EQ(Attr(JJ), 8);

  Formations().RemoveZhenFa(kFence);
  EXPECT_EQ(LastToast(), "出售篱笆道具获得50灵石");
  EXPECT_EQ(Attr(JJ), 0);
  // The count reaches 1 when the third member arrives, keeps it while the sword is added again,
  // and falls to 0 once the formation is sold.
  EXPECT_THAT(counts, ElementsAre(0, 0, 1, 1, 1, 0, 0));
}

TEST_F(HoldingsTest, ATalismanReplacesTheLastAndKeepsItsBonusesForBattle) {
  Souls().AddSoulItem(kBell);
  Talismans().AddFuLu(kStoneSkin, 0);
  EXPECT_EQ(Talismans().Model().GetValueByAttrType(WuliI), 30);
  // The talisman's WuliI stays in its own model until battle, so the life's attribute does not
  // show it.
  EXPECT_EQ(Attr(WuliI), 0);
  EXPECT_EQ(Attr(WK), 20);

  Talismans().AddFuLu(kFireWard, 0);
  // Comparing the whole map proves that nothing of the first talisman is left in it.
  EXPECT_EQ(Talismans().Model().tempBaseAttrsDict, (AttrMap{{Huo, 20}}));
  EXPECT_EQ(Attr(WK), 10);
  Talismans().RemoveFuLu(kFireWard);
  EXPECT_FALSE(Talismans().Model().IsHasFuLu());
  // Unlike techniques and formations, a removed talisman brings no stones.
  EXPECT_EQ(CurrentLife().Stone(), 0);
}

TEST_F(HoldingsTest, NegativeBonusesCountWhateverCameBefore) {
  Techniques().AddTreasure(kBreath, 0);
  Techniques().AddTreasure(kCurse, 1);
  Souls().AddSoulItem(kSword);
  Formations().AddZhenFa(kFence, 0);
  // The same three pieces gave JJ 8 and TZ 22 in the fetter test. With kCurse they end 20 and 6
  // lower, even where that takes the sum below zero.
  EXPECT_EQ(Attr(ZH), -5);
  EXPECT_EQ(Attr(JJ), -12);
  EXPECT_EQ(Attr(TZ), 16);
}

TEST_F(HoldingsTest, AnySequenceWithRestartsLeavesTheAttributesAsTheyBegan) {
  const std::vector<int> before = AllValues();
  const std::vector<std::function<void()>> removals{
      [] { Techniques().RemoveTreasure(kBreath); },  [] { Techniques().RemoveTreasure(kCurse); },
      [] { Formations().RemoveZhenFa(kFence); },     [] { Talismans().RemoveFuLu(kStoneSkin); },
      [] { Souls().RemoveSoulItem(kSword, false); }, [] { Souls().RemoveSoulItem(kBell, true); }};
  const std::vector<std::function<void()>> additions{
      [] { Techniques().AddTreasure(kBreath, 0); }, [] { Techniques().AddTreasure(kCurse, 4); },
      [] { Formations().AddZhenFa(kFence, 0); },    [] { Talismans().AddFuLu(kStoneSkin, 0); },
      [] { Souls().AddSoulItem(kSword); },          [] { Souls().AddSoulItem(kBell); }};

  // A fixed seed repeats the same sequence in every run, so a failure can be played again.
  RandomGenerator rng(1);
  for (int round = 0; round < 3; ++round) {
    // Every third step removes, which makes 20 removals and 40 additions a round. Both may hit
    // something not held or already held.
    for (int i = 0; i < 60; ++i) rng.Pick(i % 3 == 0 ? removals : additions)();
    const std::vector<int> held = AllValues();
    GameStorageSystem::SaveData();
    Restart();
    GameStorageSystem::LoadData();
    ASSERT_EQ(AllValues(), held);
    // One call for each thing must clear it, however often it was added and whether it is held or
    // not.
    for (const auto& remove : removals) remove();
    ASSERT_EQ(AllValues(), before);
  }
}

TEST_F(HoldingsTest, ElixirsStackAcrossARestartAndEndWithTheLife) {
  Elixirs().AddConsumable(kLuck);
  Elixirs().AddConsumable(kLuck);
  GameStorageSystem::SaveData();
  Restart();
  GameStorageSystem::LoadData();
  Elixirs().AddConsumable(kLuck);
  // Three of them at 5 each, two taken before the restart and one after.
  EXPECT_EQ(Attr(QY), 15);

  CurrentLife().ResetValue();
  Elixirs().initEachGame();
  // Taking another elixir would bring QY back if the old stack had outlived the life.
  Elixirs().AddConsumable(kWit);
  EXPECT_EQ(Attr(QY), 0);
}

TEST_F(HoldingsTest, TheElixirShopFollowsItsWeightsAndStopsAtADryPool) {
  // Without weights there are no probabilities, and the pool holds just two elixirs, too few for a
  // full offer.
  EXPECT_THAT(Elixirs().getProbability(), IsEmpty());
  EXPECT_THAT(Elixirs().getRandomItemList(), UnorderedElementsAre(kLuck, kWit));
  EXPECT_EQ(LastToast(), "丹药库数量不够");

  for (const AttrType type : {WgtLowByDY, WgtNorByDY, WgtHighByDY, WgtSuperByDY}) {
    CurrentLife().AllAttrsCtrl.AddValue(type, 100, "rank");
  }
  Elixirs().Model().AttrsCtrl.AddValue(SuperAddP, 50, "tree");
  // The last quality weighs 375 against three others of 209 each, a share of about 0.37.
  EXPECT_FLOAT_EQ(Elixirs().getProbability().back(), 375.0F / (375 + 3 * 209));
}

TEST_F(SoulsTest, StarsMultiplyAndGrantTheirTalentsUntilTheSoulIsSold) {
  Souls().AddSoulItem(kSword);
  Souls().AddSoulItem(kSword);
  // One star gives 10, and the second raises it to 15.
  EXPECT_EQ(Attr(XW), 15);
  EXPECT_EQ(Attr(ML), 1);
  Souls().AddSoulItem(kSword);
  EXPECT_EQ(Attr(ML), 3);

  Souls().RemoveSoulItem(kSword, true);
  EXPECT_EQ(LastToast(), "出售剑法宝获得300灵石");
  // The talents came with the stars and must go with the soul.
  EXPECT_THAT(CurrentLife().listTalent, IsEmpty());

  // The level belongs to the account, so a soul found anew starts from it: one star at level 7
  // gives more than two at level 1.
  SetLevel(kSword, 7);
  Souls().AddSoulItem(kSword);
  EXPECT_EQ(Attr(XW), 21);
  EXPECT_EQ(Attr(ML), 9);
}

TEST_F(SoulsTest, AModifierScalesOnlyTheFirstBonusThatNamesIt) {
  // Makes TZ name the same modifier as XW, so that two bonuses of the sword compete for it. With
  // +50, XW goes from 10 to 15 and TZ keeps its 20.
  PatchRow(&cfg::Tables::Attr, ConfigManager::Tables().Attr.FindBy(&cfg::Role::AttrCfg::Key, TZ)->ID,
           [](auto& row) { row.ActOnSystemsKey = XWP; });
  SoulModel().AttrsCtrl.AddValue(XWP, 50, "title");
  Souls().AddSoulItem(kSword);
  EXPECT_EQ(Attr(XW), 15);
  EXPECT_EQ(Attr(TZ), 20);
}

TEST_F(SoulsTest, RaisingAllSpendsWhatReachesAndNeverTouchesTheTables) {
  EXPECT_FALSE(Souls().UpAllLeve());
  ItemHelper::AddItem(kSwordPiece, 11);
  ItemHelper::AddItem(kBellPiece, 1000);
  WatchTasks();
  EXPECT_TRUE(Souls().UpAllLeve());
  // The number is how many souls have reached the level: the bell is at 20 and the sword at 3, so
  // level 3 counts both.
  EXPECT_THAT(tasks, testing::IsSupersetOf({"WeaponLevel_20=1", "WeaponLevel_4=1", "WeaponLevel_3=2"}));
  EXPECT_THAT(tasks, testing::Not(Contains("OmnipotentFragment=5")));
  const auto raised = Souls().getSoulCurBaseAttrs(kSword);
  EXPECT_EQ(raised.front().Value, 13);
  // The raised values are worked out apart from the configuration, whose first bonus must still be
  // 10.
  EXPECT_EQ(Souls().getSoulBaseCfg(kSword)->BaseEffect.front().Value, 10);

  Step(2);  // The frame's write lands in the next.
  RestartAsIfKilled();
  EXPECT_EQ(SoulModel().SoulLevelDict, (OrderedMap<int, int>{{kSword, 3}, {kBell, 20}}));
  EXPECT_EQ(Souls().getSoulCurBaseAttrs(kSword), raised);
  // A level costs twice its number in pieces: 2 + 4 = 6 take the sword to level 3, and the 5 left
  // do not pay the next 6. The bell's 19 steps cost 380.
  EXPECT_EQ(Count(kSwordPiece), 5);
  EXPECT_EQ(Count(kBellPiece), 1000 - 380);

  SetLevel(kSword, 20);
  WatchTasks();
  Souls().CheckTask();
  // This task waits until both souls are at level 20.
  EXPECT_THAT(tasks, Contains("OmnipotentFragment=5"));
}

TEST_F(SoulsTest, ADownloadedRecordIsKeptWithItsUnknownIds) {
  SoulModel().DownloadCloudGameSave({{"GeneralSoulData", R"({"SoulLevelDictData": {"1": 3, "999": 8}})"}});
  EXPECT_EQ(Souls().getSoulCurBaseAttrs(kSword).front().Value, 13);
  Restart();
  // The unknown id 999 stays in the record, though asking for its level gives -1. The bell,
  // missing from the download, is filled in at level 1.
  EXPECT_EQ(SoulModel().SoulLevelDict, (OrderedMap<int, int>{{kSword, 3}, {999, 8}, {kBell, 1}}));
  EXPECT_EQ(SoulModel().getSoulLevel(999), -1);
}

TEST_F(SoulsTest, OffersLeaveOutWhatIsFullAndRepeatTheFirstWhenDry) {
  // One soul fits the weights, so it fills all four places.
  EXPECT_THAT(Souls().getRandomSoulList(), ElementsAre(kBell, kBell, kBell, kBell));
  // Moved to a quality that has no weight yet, the bell leaves nothing to offer.
  PatchRow(&cfg::Tables::Item, kBell, [](auto& row) { row.Quality = cfg::TypeQuality::S; });
  EXPECT_THAT(Souls().getRandomSoulList(), IsEmpty());

  CurrentLife().AllAttrsCtrl.AddValue(WgtHigh, 1, "rank");
  EXPECT_THAT(Souls().getRandomSoulList(), UnorderedElementsAre(kBell, kSword, kSword, kSword));
  // Five in the life's bag make the bell full, just as five stars do below.
  Bag().AddBagById(kBell, 5);
  EXPECT_THAT(Souls().getRandomSoulListByQuality(cfg::TypeQuality::S, Outcome::kStartSoulOffer), Each(kSword));
  // Empties the bag, so that the next check rests on the stars alone.
  Bag().initEachGame();
  for (int star = 0; star < 5; ++star) Souls().AddSoulItem(kBell);
  EXPECT_THAT(Souls().getRandomSoulList(), Each(kSword));
}

TEST_F(SoulsTest, DecomposingTakesWholeLotsAndReportsOnlySuccess) {
  ItemHelper::AddItem(kBellPiece, 23);
  DecomposeFragments(*Souls().getSoulBaseCfg(kBell));
  // Once the write that holds it has landed.
  EXPECT_TRUE(WaitUntil([this] { return LastToast() == "成功分解"; }));
  DecomposeFragments(*Souls().getSoulBaseCfg(kBell));
  EXPECT_EQ(LastToast(), "碎片不足无法分解");
  // Of 23 pieces 20 are taken, and the 3 left are too few for another lot. The refused call
  // changes neither count.
  EXPECT_EQ(Count(kBellPiece), 3);
  EXPECT_EQ(Count(kEssence), 8);
}

TEST_F(SoulsTest, AConversionNeedsFragmentsAndStopsAtTheTopLevel) {
  const SoulBaseCfg& sword = *Souls().getSoulBaseCfg(kSword);
  SoulConversion(sword).Confirm();
  EXPECT_EQ(LastToast(), "碎片不足无法兑换");
  ItemHelper::AddItem(kEssence, 500);
  ItemHelper::AddItem(kSwordPiece, 2);
  // Two pieces pay for the step from level 1 to 2, so there is nothing to convert.
  SoulConversion(sword).Confirm();
  EXPECT_EQ(LastToast(), "无需兑换即可升级");

  SetLevel(kSword, 19);
  SoulConversion choice(sword);
  choice.Choose(2);
  EXPECT_EQ(choice.Levels(), 1);
  // The step from 19 to 20 costs 38 pieces. Two are held, so 36 are to be exchanged. The second
  // chosen level would pass the top and is dropped.
  EXPECT_EQ(choice.ExchangeCount(), 36);
}

TEST_F(BagTest, TheTabFlagsFollowTheLifesBag) {
  Bag().AddBagById(kBreath, 1);
  EXPECT_TRUE(Bag().TabStatusDict[ItemType::Technique]);
  Step();
  EXPECT_FALSE(GameStorageSystem::IsHasData()) << "with no life in play, a change of the bag stores none";
  Bag().RemoveBagById(kBreath);
  EXPECT_FALSE(Bag().TabStatusDict[ItemType::Technique]);
  // Removing something held says nothing, and the toast comes from the second removal, when the
  // bag is empty.
  EXPECT_EQ(LastToast(), "");
  Bag().RemoveBagById(kBreath);
  EXPECT_EQ(LastToast(), "使用物品失败");
}

TEST_F(BagTest, CategoriesAreSortedByQualityAndCountAndMayBeEmpty) {
  for (const auto& [id, num] : {std::pair{kBell, 9}, {kSword, 1}, {kStoneSkin, 1}, {kFireWard, 2}}) {
    ItemHelper::AddItem(id, num);
  }
  const std::vector<std::string> names{"a", "b", "c", "d"};
  std::vector<std::vector<int>> ids;
  for (const CategoryModel& category : Bag().GetBagItemCategories(0, InsideBag, names)) {
    ids.emplace_back();
    for (const Item* item : category.items) ids.back().push_back(item->ID);
  }
  // Quality goes first: one sword stands before nine bells. Within a quality the larger count
  // leads, so two kFireWard precede one kStoneSkin. Empty categories keep their place, so the
  // result still lines up with the names.
  EXPECT_EQ(ids, (std::vector<std::vector<int>>{{kSword, kBell}, {}, {}, {kFireWard, kStoneSkin}}));
}

TEST_F(BagTest, ARandomBoxYieldsOnlyQualitiesThatHaveWeight) {
  // All 20 draws must give kGift, so one draw of a quality without weight would fail the
  // comparison.
  EXPECT_EQ(ItemBagSystem::GetRandomItems(kBox, 20), (OrderedMap<int, int>{{kGift, 20}}));
}

}  // namespace
}  // namespace Game
