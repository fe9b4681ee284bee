/*
 * Drives battles through a scripted story and checks where each one leads. BeginWith() loads the
 * plots with fixed battle parameters, and Fight() takes one bout from its hit to the plot that
 * follows. That plot's ID tells the outcome, while the health left shows which hits were counted.
 */
#include "game/items/talismans/fu_lu_model.h"
#include "game/liferun/battle/damage.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/story_fixture.h"

namespace Game {
namespace {

using namespace testing;
using enum AttrType;

// Up to 50 damage wins, and more than 200 kills.
class BattleTest : public StoryFixture {
 protected:
  void BeginWith(std::string_view plots) {
    Begin(fmt::format(R"(
Vertical: {{ParamBattleFail: 5, ParamBattleDead: 20, ParamBattleXW: 1, ParamBattleWK: 2}}
Plot1_1:
  - {{ID: 97, text: 胜}}
  - {{ID: 98, text: 负}}
  - {{ID: 99, text: 亡, end: Dead}}
{})",
                      plots));
    // Ten times the 5 and the 20 above gives the bounds of 50 and 200.
    SetAttr(TZ, 10);
  }

  // Fights the current plot's bout and confirms a result, if one is shown.
  int Fight() {
    Next();
    afterHit();
    Battles().BattleFinish();
    return PlotId();
  }
};

TEST_F(BattleTest, TheTotalDamageDecides) {
  BeginWith(
      "  - {ID: n, for: {n: [50, 51, 200, 201]}, Index: 0, text: 战, battle: {WuLi: n}, win: 97, lose: 98, die: 99}");
  for (const auto& [damage, next] : {std::pair{50, 97}, {51, 98}, {200, 98}, {201, 99}}) {
    Story().GetPlotDefineByID(damage);
    EXPECT_EQ(Fight(), next) << damage;
  }
  EXPECT_THAT(heavyHits, ElementsAre(false, true, true, true));
  Next();
  EXPECT_TRUE(CurrentLife().IsDead);
}

TEST_F(BattleTest, DamagePassesTalismanShieldRatioAndDefence) {
  BeginWith("  - {ID: 1, age: 0, text: 生}");
  const auto fight = [](cfg::Plot::Hurt attack) { return ResolveFight(attack, CurrentBattleRole()).data; };
  SetAttr(HD, 100);
  // The shield of 100 is split evenly, and what one side leaves unused goes to the other: against
  // 80 and 30, magic needs only 30 of its 50, so physical gets 70.
  for (const auto& [physical, magic, ofPhysical, ofMagic] :
       {std::array{80, 30, 70, 30}, {60, 60, 50, 50}, {20, 90, 20, 80}}) {
    const BattleData data = fight({.WuLi = physical, .JiMou = magic});
    EXPECT_EQ(std::pair(data.realwuliHDDerate, data.realfashuHDDerate), std::pair(ofPhysical, ofMagic));
  }

  GetModel<FuLuModel>().tempBaseAttrsDict[WuliI] = 50;
  SetAttr(WuliI, 75);
  SetAttr(WK, 5);
  SetAttr(Huo, 50);
  SetAttr(FinI, 50);
  const BattleData data = fight({.WuLi = 1000, .Type = Huo, .Value = 100});
  // The talisman halves 1000 to 500, the shield leaves 400, the ratio of 75 leaves 100, and 5 WK
  // at 2 each take off 10, which gives 90.
  EXPECT_EQ(data.realWuliHurt, (1000 / 2 - 100) / 4 - 10);
  EXPECT_EQ(data.realTeshuHurt, 50 - 1);
  EXPECT_EQ(data.realFinalHurt, (90 + 49) / 2);
  SetAttr(WuliI, 95);
  // 95 is held to 0.8, while the 75 above counted in full.
  EXPECT_FLOAT_EQ(CurrentBattleRole().wuliRadio, 0.8F);
  EXPECT_EQ(HurtTypeOf({.WuLi = 5, .Type = Huo, .Value = 6}), cfg::HurtType::Huo);
  EXPECT_EQ(HurtTypeOf({.JiMou = 6, .Type = Huo, .Value = 6}), cfg::HurtType::Wuli);
}

TEST_F(BattleTest, BoutsAddUpAndAKillInTheMiddleOfOneOnlyRepeatsIt) {
  BeginWith(R"(
  - {ID: 1, age: 0, text: 一, battle: {WuLi: 30}, bout: first, win: 2, lose: 98, die: 99}
  - {ID: 2, text: 二, battle: {WuLi: 30}, bout: middle, win: 97, lose: 3, die: 99}
  - {ID: 3, text: 三, battle: {WuLi: 30}, bout: last, win: 97, lose: 98, die: 99})");
  EXPECT_EQ(Fight(), 2);
  Next();
  Next();
  EXPECT_EQ(Battles().CurHP(), 140);
  GameStorageSystem::SaveData();

  KillAndContinue();
  EXPECT_TRUE(Battles().IsNeedRestore());
  // Only the first bout's 30 is off the 200. The middle bout's hit is undone, or fighting it again
  // would count it twice.
  EXPECT_EQ(Battles().CurHP(), 170);
  EXPECT_EQ(Fight(), 3);
  EXPECT_EQ(Fight(), 98);
  EXPECT_EQ(Battles().CurHP(), 110);
}

TEST_F(BattleTest, DrawnBoutsAreFoughtOnceEachAndDeathTakesTheLastBranch) {
  BeginWith(R"(
  - {ID: 1, age: 0, text: 群, battle: {WuLi: 30}, pool: [11, 12, 13], pick: 5, die: 99}
  - {ID: n, for: {n: 11..13}, text: 敌, battle: {WuLi: 1}, bout: middle, win: 3, lose: 3, die: 99}
  - {ID: 3, text: 末, battle: {WuLi: 1}, bout: last, win: 97, lose: 98, die: 99})");
  // Picking 5 from a pool of 3 yields each of them once.
  EXPECT_THAT((std::array{Fight(), Fight(), Fight()}), UnorderedElementsAre(11, 12, 13));
  EXPECT_EQ(Fight(), 3);
  EXPECT_EQ(Fight(), 97);

  // The fatal bound falls to 20, so the same hit of 30 now kills and no bout is drawn.
  SetAttr(TZ, 1);
  Story().GetPlotDefineByID(1);
  EXPECT_EQ(Fight(), 99);
  EXPECT_EQ(log.TakeWarnings("随机数"), 2);
}

TEST_F(BattleTest, GivingUpCancelsWhatWasToFollowTheHit) {
  BeginWith("  - {ID: 1, age: 0, text: 战, battle: {WuLi: 30}, win: 97, lose: 98, die: 99}");
  // Fight() would run straight through, and giving up has to fall between the hit and afterHit().
  Next();
  StaticHelper::DeadAction(false);
  afterHit();
  StepSeconds(1);
  EXPECT_FALSE(IsViewOpen<BattleView>());
  EXPECT_EQ(PlotId(), 1);
}

}  // namespace
}  // namespace Game
