/*
 * Plays stories of a few rows and checks how plots are drawn, linked, judged and paid. A test
 * hands its rows to Begin, moves on with Next and compares the plot ID, the attributes, the
 * notices and the texts in the tables. Tables, story and current life are shared state, so
 * whatever a test changes by hand it sets after Begin. Some tests kill the game between steps to
 * see that a continued life goes on as it was. The last one plays nothing and runs the table check
 * over faulty rows.
 */
#include "game/companions/partner/partner_model.h"
#include "game/items/formations/zhen_fa_model.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/techniques/treasure_model.h"
#include "game/liferun/story/plot_check.h"
#include "game/liferun/story/plot_conditions.h"
#include "game/liferun/story_fixture.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using namespace testing;
using enum AttrType;
using StoryTest = StoryFixture;

// Index 0 is the plot's own text, with any labels in front; index 1 holds the summary of effects
// once the plot has been played. Both are read from the table row itself.
const std::vector<std::string>& TextsOf(int id) {
  return ConfigManager::Tables().Plot1_1.Get(id).Content;
}

// Plot 1 has been seen and plot 20 has not. ListPlotAppear is content with one of its plots, so 11
// is admitted; ListPlotsAppear wants both, so 13 is not, in spite of its higher tier. That leaves
// 10 and 11 in tier 5, with weights 1 and 3.
TEST_F(StoryTest, AYearDrawsByWeightFromTheHighestTierThatIsAdmitted) {
  Begin(R"(
Plot1_1:
  - {ID: 1, age: 0, text: 生}
  - {ID: 10, age: 1, text: 少, tier: 5, weight: 1}
  - {ID: 11, age: 1, text: 多, tier: 5, weight: 3, ListPlotAppear: [1, 20]}
  - {ID: 12, age: 1, text: 低, tier: 2}
  - {ID: 13, age: 1, text: 未见, tier: 9, ListPlotsAppear: [1, 20]}
  - {ID: 14, age: 1, text: 不合, tier: 9, when: {ZH: 1..}}
  - {ID: 15, Index: 1, Pid: 1, text: 支线, tier: 9}
  - {ID: 20, age: 2, text: 负, tier: -1})");
  Story().filterLog.isOpenPlotDebug = true;
  Story().AddContentIndex(1);
  std::map<int, int> picks;
  // FilterAllCondition draws without moving the story on, so the same year can be drawn 400 times.
  // A quarter of that is 100 for plot 10, and the bounds leave room for chance.
  for (int i = 0; i < 400; ++i) ++picks[Story().FilterAllCondition()->ID];
  EXPECT_THAT(picks, ElementsAre(Pair(10, AllOf(Gt(70), Lt(130))), Pair(11, _)));
  EXPECT_THAT(Story().filterLog.GetPlotFilterInfo(), HasSubstr("14: 属性且的关系条件不满足"));

  // The one row of age 2 has a negative tier and is not drawn. With debugging on, a year without a
  // plot stops at an error; with it off, it ends the life.
  EXPECT_EQ(Next(), 0);
  EXPECT_TRUE(Story().PlotError());
  Story().filterLog.isOpenPlotDebug = false;
  Next();
  EXPECT_TRUE(CurrentLife().IsDead);
}

TEST_F(StoryTest, OldAgeEndsALifeForGood) {
  // Rows reach to age 5, so the life stops for its age and not for want of plots: period 1 grants
  // a Life of 3, and the step to 4 goes beyond it.
  Begin(R"(
Plot1_1: [{ID: 1 + n, for: {n: 0..5}, age: n, text: 年}]
Fuben1: [{ID: 7, Type: GF, BeginPlotID: 70}]
Fuben_1: [{ID: 70, text: 洞, end: PassFuben}])");
  for (int year = 1; year <= 3; ++year) EXPECT_EQ(Next(), year + 1);
  const int stones = CurrentLife().Stone();
  EXPECT_GT(stones, 0);

  // After death, stepping on, choosing and entering a dungeon must change neither plot, age nor
  // stones, and a save must not bring the life back.
  Next();
  Next();
  Story().CallBackSelectEvent(1);
  Story().EnterFunben(cfg::FubenType::GF);
  EXPECT_EQ(PlotId(), 4);
  EXPECT_EQ(CurrentLife().LifeCurr(), 4);
  EXPECT_EQ(CurrentLife().Stone(), stones);
  EXPECT_TRUE(WaitUntil([this] { return Shows("你已寿终正寝，享年: 4"); }));
  GameStorageSystem::SaveData();
  EXPECT_FALSE(GameStorageSystem::IsHasData());
}

TEST_F(StoryTest, EveryConditionTellsALifeThatMeetsItFromOneThatDoesNot) {
  // Each type n has two rows: n * 10 is met by the life below and n * 10 + 1 is not. Ranges leave
  // out their upper end: with 99 stones, 0 to 100 passes and 0 to 99 fails. A count that was not
  // kept is 0, an empty list in 11 or 51 fails, and -1 in an ASIGNATTRREQ accepts any value.
  Begin(R"(
Plot1_1: [{ID: 1, age: 0, text: 生, gain: {count: {karma: 2}}}]
PlotCondition:
  - {ID: 10, Type: TALENTREQ, Para: [5, 101]}
  - {ID: 11, Type: TALENTREQ, Para: []}
  - {ID: 20, Type: PERIODREQ, Para: [1]}
  - {ID: 21, Type: PERIODREQ, Para: [2]}
  - {ID: 30, Type: STONEREQ, Para: [0, 100]}
  - {ID: 31, Type: STONEREQ, Para: [0, 99]}
  - {ID: 40, Type: ATTRREQ, AttrReq: [[ZH, 10, 20], [QY, 0, 1]]}
  - {ID: 41, Type: ATTRREQ, AttrReq: [[ZH, 0, 10], [QY, 0, 1]]}
  - {ID: 50, Type: ATTRORREQ, AttrReq: [[ZH, 0, 10], [QY, 0, 1]]}
  - {ID: 51, Type: ATTRORREQ, AttrReq: []}
  - {ID: 60, Type: PASSPLOTREQ, Para: [77]}
  - {ID: 61, Type: PASSPLOTREQ, Para: [77, 78]}
  - {ID: 70, Type: FEMALEREQ, Para: [3]}
  - {ID: 71, Type: FEMALEREQ, Para: [4]}
  - {ID: 80, Type: NOTRRIGERPLOT, Para: [77]}
  - {ID: 81, Type: NOTRRIGERPLOT, Para: [1]}
  - {ID: 90, Type: COUNTFILTERREQ, CountFilterReq: [[karma, 2, 3], [never, 0, 1]]}
  - {ID: 91, Type: COUNTFILTERREQ, CountFilterReq: [[karma, 2, 3], [never, 1, 2]]}
  - {ID: 100, Type: COUNTFILTERORREQ, CountFilterReq: [[karma, 2, 3], [never, 1, 2]]}
  - {ID: 101, Type: COUNTFILTERORREQ, CountFilterReq: [[karma, 0, 2]]}
  - {ID: 110, Type: HASACTIVETALENTTREE, Para: [101]}
  - {ID: 111, Type: HASACTIVETALENTTREE, Para: [99999]}
  - {ID: 120, Type: ASIGNATTRREQ, Para: [-1, 5, -1]}
  - {ID: 121, Type: ASIGNATTRREQ, Para: [-1, 5]})");
  GrowAccount();
  // Adds the difference, so the money is 99 whatever the account held.
  ItemHelper::AddItemByFlag(ItemFlag::Money, 99 - ItemHelper::GetCountByFlag(ItemFlag::Money));
  CurrentLife().listTalent = {101};
  CurrentLife().AsignAttrList = {3, 5, 9};
  CurrentLife().AllAttrsCtrl.Reset();
  SetAttr(ZH, 10);
  UserDataManager::Instance().MarkPlotSeen(77);
  GetModel<PartnerModel>().starSelectedIdex = 3;

  for (int type = 1; type <= 12; ++type) {
    EXPECT_FALSE(FindFailedCondition(std::array{type * 10})) << type;
    // The unknown ID -5 is passed over, and the first failure in the list is reported, although 11
    // at the end fails too.
    const PlotCondition* failed = FindFailedCondition(std::array{-5, type * 10 + 1, 11});
    EXPECT_EQ(static_cast<int>(failed->Type), type);
  }
}

TEST_F(StoryTest, EffectsChangeTheLifeAndAreSummedUp) {
  // Draws leave out the upper end, so [5, 6] gives 5 stones and [3, 4] gives 3. The stones run 100
  // - 130 + 5 = -25: the balance may go below zero.
  Begin(R"(
Plot1_1:
  - {ID: 1, age: 0, text: 一, gain: {stones: 100}, next: 2}
  - {ID: 2, Content: [二, 旁白], gain: {stones: -130, ZH: 2, QY: 1}, next: 3}
  - {ID: 3, text: 三, Effects: [{Type: ADDSTONE, Para: [5, 6]}, {Type: ADDATTR, AddAttrs: {JJ: 1}}], next: 4}
  - {ID: 4, text: 四, Effects: [{Type: RANDOMADDATTR, Para: [5], RandomAddAttr: [[WK, 3, 4], [FK, 4, 5]]}]})");
  CurrentLife().listTalent = {101};  // adds one to every gain of ZH
  while (PlotId() != 4) Next();
  EXPECT_EQ(TextsOf(1)[1], "（灵石+100）");
  EXPECT_EQ(TextsOf(2)[1], "（灵石-130, 智慧+3, 气运+1）");
  EXPECT_EQ(TextsOf(3)[1], "（灵石+5）");
  // Five draws are asked for from two attributes, yet each comes once. Their order is left to
  // chance, so both orders are accepted.
  EXPECT_THAT(TextsOf(4)[1], AnyOf("（物抗+3, 法抗+4）", "（法抗+4, 物抗+3）"));
  EXPECT_EQ(CurrentLife().Stone(), -25);
  EXPECT_THAT((std::array{Attr(ZH), Attr(JJ), Attr(WK), Attr(FK)}), ElementsAre(3, 1, 3, 4));
  EXPECT_THAT(notices, IsSupersetOf({"灵石100", "灵石-130", "智慧3"}));
}

// A talent that strengthens a gain or softens a loss changes what the life gets; the summary, the floating notice and
// the attribute all show that one amount, whether the row fixes the change or draws it.
TEST_F(StoryTest, ATalentsBonusIsInTheSummaryTheNoticeAndTheChange) {
  struct Case {
    std::vector<int> talents;
    AttrType attr;
    int gain;  // what a story gain of 2 gives
    int loss;  // what a story loss of 2 gives
  };
  const Case cases[] = {
      {{101}, ZH, 3, -2},       // 过目不忘
      {{112}, ML, 3, -2},       // 巧舌如簧
      {{103}, TZ, 3, -2},       // 松筋鹤骨
      {{114}, TZ, 2, -1},       // 命硬如铁
      {{103, 114}, TZ, 3, -1},  // both
      {{101}, TZ, 2, -2},       // a talent of another attribute
  };
  for (const Case& c : cases) {
    const std::string key{EnumName(c.attr)};
    SCOPED_TRACE(fmt::format("{} on {}", fmt::join(c.talents, "+"), key));
    // Plots 2 and 3 fix the change, 4 and 5 draw it. The ranges [2, 3] and [-2, -1] have one
    // possible result each, 2 and -2, so drawn and fixed changes can share one expected amount.
    Begin(fmt::format(R"(
Plot1_1:
  - {{ID: 1, age: 0, text: 生, next: 2}}
  - {{ID: 2, text: 得, Effects: [{{Type: ADDATTR, AddAttrs: {{{0}: 2}}}}], next: 3}}
  - {{ID: 3, text: 失, Effects: [{{Type: ADDATTR, AddAttrs: {{{0}: -2}}}}], next: 4}}
  - {{ID: 4, text: 偶得, Effects: [{{Type: RANDOMADDATTR, Para: [1], RandomAddAttr: [[{0}, 2, 3]]}}], next: 5}}
  - {{ID: 5, text: 偶失, Effects: [{{Type: RANDOMADDATTR, Para: [1], RandomAddAttr: [[{0}, -2, -1]]}}]}})",
                      key));
    CurrentLife().listTalent = c.talents;
    const std::string name = StaticHelper::GetAttrNameByType(c.attr);
    for (const auto& [plot, amount] : {std::pair{2, c.gain}, {3, c.loss}, {4, c.gain}, {5, c.loss}}) {
      // Cleared for each plot, so the match below also proves that the change was announced once.
      notices.clear();
      const int before = Attr(c.attr);
      ASSERT_EQ(Next(), plot);
      EXPECT_EQ(Attr(c.attr) - before, amount) << plot;
      EXPECT_THAT(notices, ElementsAre(fmt::format("{}{}", name, amount))) << plot;
      // A loss brings its own minus sign; a gain needs the plus added.
      EXPECT_EQ(TextsOf(plot)[1], fmt::format("（{}{}{}）", name, amount > 0 ? "+" : "", amount)) << plot;
    }
  }
}

TEST_F(StoryTest, ItemEffectsDrawByQuality) {
  // 30001, 30002, 31001 and 32001 are of quality B; 30006 is A; 31007 is SS.
  Begin(R"(
Plot1_1: [{ID: 1, age: 0, text: 生}]
PlotEffect:
  - {ID: 1, Type: ADDITEM, Para: [30002, 30006], RewardWeights: {A: 1}}
  - {ID: 2, Type: ADDITEM, Para: [30002, 30006], RewardWeights: {SS: 1}}
  - {ID: 3, Type: ADDGFITEM, Para: [30001, 30002], RewardWeights: {B: 1}}
  - {ID: 4, Type: ADDZFITEM, Para: [31001, 31007], RewardWeights: {B: 9, SS: 1}}
  - {ID: 5, Type: ADDFLITEM, Para: [32001], RewardWeights: {B: 1}}
  - {ID: 6, Type: ADDTEATUREBYWEIGHT, Para: [30001, 30006], RewardWeights: {B: 99, A: 1}}
  - {ID: 7, Type: ADDTEATUREBYWEIGHT, Para: [30001], RewardWeights: {B: 1}}
  - {ID: 8, Type: ADDTEATURE, Para: [30001]})");
  // 30001 is now owned, and a weighted draw passes over what is owned. Effect 3 therefore gives
  // 30002, and effect 6 gives 30006 despite its weight of 1 against 99.
  GetModel<TreasureModel>().SetSlot(GetModel<TreasureModel>().FirstFreeSlot(), 30001);
  // Without this bonus effect 4 would favour quality B by 9 to 1; with it the SS item is expected
  // in all ten rounds.
  GetModel<ZhenFaModel>().AttrsCtrl.AddValue(SuperAddP, 900, "talent");
  for (int round = 0; round < 10; ++round) {
    gains.clear();
    Story().DoEffect(std::array{1, 2, 3, 4, 5, 6, 7, -1, 8});
    // Seven gains come from nine IDs. Effect 2 finds no item of quality SS and still gives 30002.
    // Effect 7 has nothing left to draw, the unknown -1 is skipped, and effect 8 gives 30001
    // without a draw, owned or not.
    EXPECT_THAT(gains, ElementsAre(30006, 30002, 30002, 31007, 32001, 30006, 30001));
  }
  EXPECT_EQ(Story().ParaStr, "吐纳入门");
}

TEST_F(StoryTest, APromotionSwapsThePassingBonusesAndRefreshesTheSouls) {
  Begin("Plot1_1: [{ID: 1, age: 0, text: 生}, {ID: 2, age: 1, text: 升, gain: {period: 2}}]");
  auto& souls = GetSystem<GeneralSoulSystem>();
  for (const auto& soul : ConfigManager::Tables().SoulBase) souls.AddSoulItem(soul.ID);
  int rises = 0;
  PromotionCtrl& periods = CurrentLife().PromotionCtrl;
  // Registered after Begin, so the birth into period 1 is not counted as a rise.
  periods.periodUpgradeEvent.Register([&rises] { ++rises; });
  const int before = Attr(XW);
  const AllAttrsCtrl& soulStore = GetModel<GeneralSoulModel>().AttrsCtrl;
  const int soulBonus = soulStore.GetValue(XWP);

  Next();
  // The hidden weights and the soul bonus belong to the current period: those of period 1 go as
  // those of period 2 come, hence - 10 + 100 below.
  EXPECT_THAT((std::array{Attr(WgtLow), Attr(WgtNor)}), ElementsAre(0, 50));
  EXPECT_EQ(soulStore.GetValue(XWP), soulBonus - 10 + 100);
  // Period 2 itself gives 2 XW; anything above that comes from the souls, worked out anew with the
  // higher XWP.
  EXPECT_GT(Attr(XW), before + 2);
  EXPECT_TRUE(periods.IsMaxLvl());
  // Setting a period with false raises no upgrade event, so the count stays at 1.
  periods.SetPeriod(1, false);
  EXPECT_EQ(rises, 1);
  EXPECT_THAT(periods.NextLvlPeriodDefines(), ElementsAre(PromotionCtrl::GetPeriodDefine(2)));
}

TEST_F(StoryTest, TestsOfAttributesBranchAndLabelTheirBranches) {
  Begin(R"(
Plot1_1:
  - {ID: 1, age: 0, text: 试, test: {ZH: 50}, pass: 2, fail: 3}
  - {ID: 2, text: 过, best: {ZH: 4, ML: 5, QY: 6}}
  - {ID: 3, text: 败, Conditions: [{Type: ATTRREQ, AttrReq: [[ML, 7, 99], [QY, 0, 9]]}], battle: {WuLi: 1}, win: 4, lose: 5, die: 6}
  - {ID: 4 + n, for: {n: 0..2}, text: 终})");
  // Labels are built from the rows that lead to a plot and from its own conditions. The range 7 to
  // 99 shows just its lower bound, and 0 to 9 just its upper one.
  EXPECT_EQ(TextsOf(2)[0], "【智慧≥50】过");
  EXPECT_EQ(TextsOf(3)[0], "【魅力隐藏剧情】【魅力≥7】【气运＜9】【战斗】【智慧＜50】败");

  // The threshold itself passes: 49 goes to the fail branch and 50 to the pass branch.
  SetAttr(ZH, 49);
  EXPECT_EQ(Next(), 3);
  Story().GetPlotDefineByID(1);
  SetAttr(ZH, 50);
  // ML and QY tie at 70 above ZH, and the one listed first wins, which is plot 5.
  SetAttr(ML, 70);
  SetAttr(QY, 70);
  EXPECT_EQ(Next(), 2);
  EXPECT_EQ(Next(), 5);
  // Following branches takes no time; the life is still in its first year.
  EXPECT_EQ(CurrentLife().LifeCurr(), 0);
}

TEST_F(StoryTest, AnOutcomeSharedByTestsOfDifferentThresholdsShowsNoThreshold) {
  Begin(R"(
Plot1_1:
  - {ID: 1, age: 0, text: 试, test: {ZH: 50}, pass: 3, fail: 4}
  - {ID: 2, age: 1, text: 再试, test: {ZH: 20}, pass: 3, fail: 5}
  - {ID: 3, text: 过}
  - {ID: 4, text: 败}
  - {ID: 5, text: 又败}
  - {ID: 6, age: 2, text: 三试, test: {ZH: 50}, pass: 7, fail: 4}
  - {ID: 7, text: 终})");
  // Plot 3 is reached from 50 and from 20, so no single number would be true. Plot 4 is reached
  // twice, both times from below 50, and keeps its label.
  EXPECT_EQ(TextsOf(3)[0], "过");
  EXPECT_EQ(TextsOf(4)[0], "【智慧＜50】败");
  EXPECT_EQ(TextsOf(5)[0], "【智慧＜20】又败");
}

TEST_F(StoryTest, ARandomChoiceOffersItsDrawOnceEvenAcrossAKillAndLeadsWhereTheOptionSays) {
  Begin(R"(
Plot1_1:
  - {ID: 1, age: 0, text: 问, pick: 3, choose: [{option: 选2, goto: 2}, {option: 选3, goto: 3}, {option: 选4, goto: 4},
                                             {option: 选5, goto: 5}, {option: 选6, goto: 6}, {option: 选7, goto: 7}]}
  - {ID: n, for: {n: 2..7}, text: 答})");
  const auto offered = [this] {
    Next();
    StepSeconds(1);
    std::vector<std::string> options = Texts();
    // Keeps the option texts: the leading character takes three bytes in UTF-8 and the digit one,
    // four in all.
    std::erase_if(options, [](const std::string& text) { return !text.starts_with("选") || text.size() != 4; });
    return options;
  };
  const std::vector<std::string> options = offered();
  ASSERT_THAT(options, ElementsAre(_, Ne(options.at(0)), AllOf(Ne(options.at(0)), Ne(options.at(1)))));
  // Asking for the next plot while the choice is open must show the same three options and not
  // draw again.
  for (int tap = 0; tap < 5; ++tap) EXPECT_EQ(offered(), options);
  // Leaving the game does not draw the options anew.
  KillAndContinue();
  EXPECT_EQ(offered(), options);
  ClickText(options[1]);
  // An option's digit is the ID of its plot, so the text tapped tells where the story must be.
  EXPECT_EQ(fmt::format("选{}", PlotId()), options[1]);
}

// Dungeon 8 stands first but asks for 7 to be passed, and 7 asks for 5 ZH. Plot 70 gives a
// technique and then tests QY: success leads to 80, which passes the dungeon, failure to 71, which
// leaves it unpassed.
constexpr std::string_view kDungeons = R"(
Plot1_1: [{ID: 1 + n, for: {n: 0..3}, age: n, text: 年}]
Fuben1:
  - {ID: 8, Type: GF, Request: 7, BeginPlotID: 80}
  - {ID: 7, Type: GF, ReqAttrs: {ZH: 5}, BeginPlotID: 70}
  - {ID: 9, Type: DJ, ReqAge: 1, Promotion: 1, BeginPlotID: 80}
  - {ID: 6, Type: ZF, Promotion: 2, BeginPlotID: 80}
Fuben_1:
  - {ID: 70, Content: ["得{0}", 旁白], gain: {technique: [30001]}, test: {QY: 1}, pass: 80, fail: 71}
  - {ID: 71, text: 退, end: LeaveFuben}
  - {ID: 80, text: 通, end: PassFuben})";

TEST_F(StoryTest, DungeonsOpenInTurnAndCloseWhenAllArePassed) {
  using enum cfg::FubenType;
  Begin(kDungeons);
  int prompts = 0;
  RegisterEvent<TypeEventNoParam>([&prompts] { ++prompts; });
  // Nothing opens at birth: GF lacks ZH, DJ the age, ZF the promotion, and FL has no row at all.
  for (const auto type : {GF, DJ, ZF, FL}) EXPECT_FALSE(Story().EnterFunben(type));

  SetAttr(ZH, 5);
  SetAttr(QY, 1);
  EXPECT_EQ(Story().EnterFunben(GF)->ID, 70);
  EXPECT_EQ(Story().GetFuBenStatusByType(GF), FuBenStatus::ING);
  // A dungeon under way cannot be entered a second time.
  EXPECT_FALSE(Story().EnterFunben(GF));
  EXPECT_EQ(Next(), 80);
  // The end of a dungeon leads back to the main story, to the plot of the next year.
  EXPECT_EQ(Next(), 2);
  Story().UpdateFubenStatus();

  EXPECT_EQ(Story().EnterFunben(GF)->ID, 80);
  EXPECT_EQ(Story().GetFuBenStatusByType(DJ), FuBenStatus::LOCK);
  Next();
  Story().UpdateFubenStatus();
  EXPECT_THAT(Story().HasPassFubens(), ElementsAre(7, 8));
  EXPECT_EQ(Story().GetFuBenStatusByType(GF), FuBenStatus::PASSALL);
  EXPECT_EQ(Story().GetFuBenStatusByType(DJ), FuBenStatus::CANENTER);
  // The statuses are updated twice, yet the prompt comes once.
  EXPECT_EQ(prompts, 1);
}

TEST_F(StoryTest, AContinuedPlotIsShownAsItWasAndOnlyThatShowingLacksItsEffects) {
  Begin(kDungeons);
  SetAttr(ZH, 5);
  Story().EnterFunben(cfg::FubenType::GF);
  // The fixture has already taken the name out of ParaStr, so this save must keep the one stored
  // with the plot.
  GameStorageSystem::SaveData();  // as the bag does, after the screen has emptied the item's name
  KillAndContinue();
  // The placeholder is still unfilled and no summary has been added, so the text can be shown
  // again with the name.
  EXPECT_THAT(Story().CurPlotDefine()->Content, ElementsAre("得{0}", "旁白"));
  EXPECT_EQ(shownName, "吐纳入门");
  // Showing the plot again after the restart must not give the technique a second time.
  EXPECT_THAT(gains, SizeIs(1));

  int births = 0;
  RegisterEvent<LifeStartEvent>([&births] { ++births; });
  EXPECT_EQ(Next(), 71);
  EXPECT_EQ(Next(), 2);
  EXPECT_THAT(Story().HasPassFubens(), IsEmpty());
  // Entering anew is a fresh showing, so the effects run again and the gains rise to 2.
  Story().EnterFunben(cfg::FubenType::GF);
  EXPECT_THAT(gains, SizeIs(2));
  Story().Init();
  // Neither the steps since the restart nor another Init may announce the birth of a life already
  // under way.
  EXPECT_EQ(births, 0);
}

TEST_F(StoryTest, AContinuedLifeJudgesItsDungeonsByItsOwnDifficulty) {
  Begin(R"(
Plot1_1: [{ID: 1, age: 0, text: 生}]
Fuben1: [{ID: 5, Type: GF, BeginPlotID: 80}]
Fuben2: [{ID: 7, Type: GF, BeginPlotID: 80}, {ID: 8, Type: ZF, BeginPlotID: 80}]
Fuben_2: [{ID: 80, text: 通, end: PassFuben}])");
  // Set before Init, so that the story runs on the tables of the second difficulty.
  CurrentLife().gameDifficult = GameDifficult::NORMAL;
  Story().Init();
  Story().EnterFunben(cfg::FubenType::GF);
  Next();
  KillAndContinue();
  // Passing dungeon 7 completes GF in Fuben2. Judged by Fuben1, whose GF row is 5, it would still
  // be open.
  EXPECT_EQ(Story().GetFuBenStatusByType(cfg::FubenType::GF), FuBenStatus::PASSALL);
  EXPECT_NE(Story().GetFuBenStatusByType(cfg::FubenType::ZF), FuBenStatus::PASSALL);
}

TEST_F(StoryTest, TheTableCheckNamesEachFaultyRow) {
  Begin("Plot1_1: [{ID: 1, age: 0, text: 生}, {ID: 2, text: 二}, {ID: 3, text: 三}]");
  EXPECT_EQ(CheckPlot(20, PLOTTYPE::PlotType2), "没有检测出问题");
  EXPECT_EQ(CheckPlot(21, PLOTTYPE::PlotType2), "没有找到对应的剧情表");
  // The rows are put straight into the loaded tables, so the check meets faults just as written:
  // unknown effects and a negative index, a battle with two events of which 8 does not exist, and
  // a test whose two outcomes are the same plot.
  PatchTables([](cfg::Tables& tables) {
    using enum cfg::TypeEvent;
    tables.Plot1_1.DataList = {
        {.ID = 1, .Effects = {-7, -9}, .Index = -1},
        {.ID = 2, .Content = {""}, .IsHaveEvent = true, .TypeEvent = Battle, .ListEvent = {1, 8}},
        {.ID = 3, .Content = {""}, .IsHaveEvent = true, .TypeEvent = SelectByAttrSingle, .ListEvent = {1, 1}}};
  });
  // A row's faults are gathered on one line behind its ID. The comparison is exact, down to the
  // separators and the closing line break.
  EXPECT_EQ(CheckPlot(1, PLOTTYPE::PlotType1),
            "ID：1,索引不能为负数, 没有内容, 无效的效果ID: -7, -9, \n"
            "ID：2,ListEvent ID: 8,无效。ListEvent 数量小于3,战斗事件需要配置hurt字段,\n"
            "ID：3,属性判定接的下一个事件相同,需要的属性类型配置错误,\n");
}

}  // namespace
}  // namespace Game
