/*
 * Runs the rules over small sources, patched default tables and tables changed in memory, and
 * checks what they report. Most tests go through RuleFindings, which gives the findings as one
 * text, and search it for a part of a message. An empty base leaves just the rows of the source,
 * which suits tests of whole stories; a default base lets a patch break one rule among complete
 * tables. The last two tests call the validator and FindErrors directly, because they need counts
 * or values that YAML cannot give.
 */
#include "config/pack/rules/rules.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "config/encoding/config_pack.h"
#include "config/pack/playable.h"
#include "config/story_bounds.h"
#include "support/tables/rule_findings.h"

namespace cfg::pack {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Rules, NameTheLineOfADanglingIdAndOfAMissingAsset) {
  AssetCatalog assets;
  // The picture of an item is sought under art, in the folder AltasName, by the name Icon. Bag and
  // pill lead to this file, Bag and sword to none.
  assets.files.Add({"art/Bag/pill.png", {}});
  // In a raw string C++ leaves the \U escape alone, so it is the YAML reader that turns it into
  // the character.
  const std::string found = RuleFindings(R"(Item:
  - {ID: 1, Name: a, AltasName: Bag, Icon: pill}
  - ID: 2
    Icon: sword
    AltasName: Bag
    ExChange: {9: 1}
    Name: "剑\U0010FFFD"
)",
                                         {}, &assets);
  EXPECT_THAT(found, HasSubstr("a.yaml:4: warning: Item 2, Icon: there is no picture Bag/sword\n"));
  EXPECT_THAT(found, HasSubstr("a.yaml:6: error: Item 2, ExChange: 9 names no row of Item\n"));
  EXPECT_THAT(found, HasSubstr("a.yaml:7: warning: Item 2, Name: the font has no character U+10FFFD\n"));
  // The comma ends the id, so that Item 1 is not mistaken for the start of a longer number.
  EXPECT_THAT(found, Not(HasSubstr("Item 1,")));
}

// Gives the assets a data folder of the test's own, with these files.
void AddFiles(AssetCatalog& assets, std::string_view test,
              const std::vector<std::pair<std::string, std::string>>& files) {
  // Each test passes a folder name of its own, since files left in a shared folder would be found
  // by the other tests as well.
  const auto folder = std::filesystem::path(testing::TempDir()) / test;
  for (const auto& [name, text] : files) {
    // The names may contain folders, as screens/hub/VitalSpiritView.yaml does, and ofstream
    // creates none.
    std::filesystem::create_directories((folder / name).parent_path());
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before AddFolder is called on the folder.
    std::ofstream(folder / name) << text;
  }
  assets.files.AddFolder(folder);
}

TEST(Rules, FindClipsAndSkinsThatTheAnimationsLack) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name :
       {"HeroXian", "HeroMo", "Tribulation", "HitEffects", "HeavyHitEffects", "TalismanAura", "Cat"}) {
    // Each file has one skin, fanren, and one clip, glow. In the tables below those two names are
    // sound, and jindan, thunder, Hit_Du, ember and sleep are lacking. Owl gets no file at all.
    files.emplace_back(fmt::format("animations/{}.yaml", name),
                       "parts: {body: {sprite: dot}}\n"
                       "skins: {fanren: {body: {sprite: dot}}}\n"
                       "animations: {glow: {length: 1, body: {alpha: {0: 0, 1: 1}}}}\n");
  }
  AssetCatalog assets;
  AddFiles(assets, "rules_animations", files);
  const std::string found = RuleFindings(R"(
Period:
  - {ID: 1, Life: 50, AnimName: fanren, RobberyName: glow}
  - {ID: 2, Life: 60, AnimName: jindan, RobberyName: thunder}
  - {ID: 3, Life: 70}
HurtInfo: [{ID: 1, EffName: glow}, {ID: 2, EffName: Hit_Du}]
Item: [{ID: 40001, Icon: glow}, {ID: 40002, Icon: ember}]
ItemFuLu: [{ID: 1, ItemID: 40001}, {ID: 2, ItemID: 40002}]
Immortals: [{ID: 1, ImmortalFigureResource: Cat, ImmortalAnimation: sleep}, {ID: 2, ImmortalFigureResource: Owl}]
)",
                                         {}, &assets);
  // One name can be needed by several animations and is then reported for each: the skin jindan
  // for HeroXian and HeroMo, the clip Hit_Du for HitEffects and HeavyHitEffects.
  for (const char* missing :
       {"Period 2, AnimName: HeroXian has no skin jindan", "Period 2, AnimName: HeroMo has no skin jindan",
        "Period 2, RobberyName: Tribulation has no clip thunder", "HurtInfo 2, EffName: HitEffects has no clip Hit_Du",
        "HurtInfo 2, EffName: HeavyHitEffects has no clip Hit_Du", "Item 40002, Icon: TalismanAura has no clip ember",
        "Immortals 1, ImmortalAnimation: Cat has no clip sleep"}) {
    EXPECT_THAT(found, HasSubstr(missing));
  }
  // A name left empty plays the first clip or wears no skin; a missing file is reported once, by its own rule.
  for (const char* sound : {"no skin fanren", "no clip glow", "Period 3, AnimName", "Owl has no"})
    EXPECT_THAT(found, Not(HasSubstr(sound)));
}

TEST(Rules, GiveEveryEntryOfTheHomeScreenItsUnlockRow) {
  AssetCatalog assets;
  AddFiles(assets, "rules_home",
           {{"screens/hub/VitalSpiritView.yaml", "controller: {LockBtns: [A, B], DisableBtns: [C, D]}\n"}});
  // The entries of LockBtns take rows from 1 on and those of DisableBtns rows from 17 on, so A, B,
  // C and D need 1, 2, 17 and 18. Giving the first and the last row proves both starting numbers.
  const std::string found = RuleFindings("ContentUnlock: [{Id: 1}, {Id: 18}]", {}, &assets);
  EXPECT_THAT(found, HasSubstr("needs a row 2 for the home screen's entry B"));
  EXPECT_THAT(found, HasSubstr("needs a row 17 for the home screen's entry C"));
  EXPECT_THAT(found, Not(HasSubstr("entry A")));
  EXPECT_THAT(found, Not(HasSubstr("entry D")));
}

TEST(Rules, FindWhatWouldBreakALife) {
  // The first text follows "Plot1_1: ", so it may be one row, a list, or a list followed by
  // further tables after a line break. In the first case the plot of age 1 asks for ZH of at least
  // 1, which leaves that year without a plot that any life can have. In the second the failed
  // branch does not end the life, so it reaches year 1, where there is no plot.
  const std::pair<const char*, const char*> cases[] = {
      {"[{age: 0, text: a}, {age: 1, text: b, when: {ZH: 1..}}, {age: 2, text: c, end: Succ}]",
       "no unconditional plot: 1\n"},
      {"[{age: 0, text: a, test: {ZH: 1}, pass: {text: b, end: Succ}, fail: {text: c}}]", "no unconditional plot: 1\n"},
      {"[{age: 0, text: a, tier: 1, end: Succ}, {ID: 2, age: 0, text: b}]", "Plot1_1 2: no life can come"},
      {"[{age: 0, text: a, end: Succ}, {ID: 2, age: 1, text: b}]", "Plot1_1 2: no life can come"},
      {"[{ID: 1, age: 0, text: a, next: {text: b, next: 1}}]", "without an exit"},
      {"[{age: 0, text: a, next: 9}]\nPlot1_2: {ID: 9}", "9 names no row of Plot1_1"},
      {"{ID: 9}\nFuben_1: {ID: 9}", "is also a plot of Plot1_1"},
      {"[{ID: 1, text: a}, {battle: {WuLi: 1}, win: 1, lose: 1, die: 1}]", "must lead to death"},
      {"[{ID: 1, text: a}, {battle: {WuLi: 1}, bout: first, win: 1, lose: 1, die: {end: Dead}}]",
       "come to the last bout"},
      {"{TypeEvent: SelectAB, ListEvent: [1, 2, 3, 4, 5, 6, 7]}", "at most 6 options"},
      {"[{ID: 1, battle: {WuLi: 1}, bout: first, win: 2, lose: 2, die: 9}, {ID: 9, end: Dead},"
       " {ID: 2, battle: {WuLi: 1}, bout: middle, win: 3, lose: 3, die: 9},"
       " {ID: 3, battle: {WuLi: 1}, bout: middle, win: 2, lose: 9, die: 9}]",
       "at most 6 bouts"},
      {"[{ID: 1, battle: {WuLi: 1}, pool: [1, 2], pick: 1, die: 9}, {ID: 9, end: Dead},"
       " {ID: 2, battle: {WuLi: 1}, bout: last, win: 9, lose: 9, die: 9}]",
       "leads to its own row"},
      {"{text: '{1}'}", "has a brace"},
      {"{text: [a, b], gain: {ZH: 1}}", "would replace the second line"},
      {"{pick: 2, choose: [{option: a, text: b}]}", "must draw from 1 to 1"},
      {"{TypeEvent: MiniGame}", "cannot play this event"},
      {"[]\nFuben_1: {text: a}", "a dungeon's plot needs an event"},
  };
  for (const auto& [plots, message] : cases) {
    EXPECT_THAT(RuleFindings(fmt::format("Period: {{ID: 1, Life: 50}}\nPlot1_1: {}", plots)), HasSubstr(message))
        << plots;
  }
}

// A round of plots holds the life in its year for good when none of its exits can be taken, whatever the life holds;
// a round that a life can leave passes.
TEST(Rules, RefuseARoundWhoseExitsCanNeverBeTaken) {
  constexpr std::string_view kExit = "its events go round, and their exits can never be taken";
  // The flag says whether the round must be refused. Plot 1 leads to the row given here, which
  // goes back to 1 or out to 3, where the life ends. With ZH held to 10, a test of 10 can be
  // passed and opens the way to 3, but a test of 11 never can, so its round has no way out.
  const std::pair<const char*, bool> cases[] = {
      // Every value passes a test of 0 or less, and none passes one above the attribute's cap.
      {"{ID: 2, text: b, test: {ZH: 0}, pass: 1, fail: 3}", true},
      {"{ID: 2, text: b, test: {ZH: -5}, pass: 1, fail: 3}", true},
      {"{ID: 2, text: b, test: {ZH: 11}, pass: 3, fail: 1}", true},
      {"{ID: 2, text: b, test: {ZH: 10}, pass: 3, fail: 1}", false},
      {"{ID: 2, text: b, test: {ZH: 1}, pass: 1, fail: 3}", false},
      // An attribute without a row is always 0.
      {"{ID: 2, text: b, test: {QY: 1}, pass: 3, fail: 1}", true},
      // Of equal attributes the first is followed, and one that is always 0 never comes before another.
      {"{ID: 2, text: b, TypeEvent: FromSelfAttrHigh, AttrCompare: [ZH, ZH], ListEvent: [1, 3]}", true},
      {"{ID: 2, text: b, TypeEvent: FromSelfAttrHigh, AttrCompare: [ZH, QY], ListEvent: [1, 3]}", true},
      {"{ID: 2, text: b, TypeEvent: FromSelfAttrHigh, AttrCompare: [ZH, TZ], ListEvent: [1, 3]}", false},
      {"{ID: 2, text: b, TypeEvent: FromSelfAttrHigh, AttrCompare: [ZH, TZ], ListEvent: [3, 1]}", false},
      // A fight with nothing in its attack is always won.
      {"{ID: 2, text: b, battle: {WuLi: 0}, win: 1, lose: 3, die: 3}", true},
      {"{ID: 2, text: b, battle: {WuLi: 1}, win: 1, lose: 3, die: 3}", false},
      {"{ID: 2, text: b, battle: {WuLi: 0}, win: 3, lose: 1, die: 3}", false},
      // A choice is the player's.
      {"{ID: 2, text: b, choose: [{option: x, goto: 1}, {option: y, goto: 3}]}", false},
  };
  for (const auto& [round, refused] : cases) {
    const std::string found =
        RuleFindings(fmt::format("Period: {{ID: 1, Life: 50}}\n"
                                 "Attr: [{{ID: 1, Key: ZH, MaxValue: 10}}, {{ID: 2, Key: TZ}}]\n"
                                 "Plot1_1: [{{ID: 1, age: 0, text: a, next: 2}}, {}, {{ID: 3, text: c, end: Dead}}]",
                                 round));
    // Comparing with the flag checks both directions: a hopeless round must be found, and a round
    // that can be left must not be.
    EXPECT_EQ(found.find(kExit) != std::string::npos, refused) << round << "\n" << found;
    // The row does name plot 3 as a target, so the finding for rounds with no exit at all would be
    // the wrong one here.
    EXPECT_THAT(found, Not(HasSubstr("without an exit"))) << round;
  }
}

// Only a chain that leads out of the round, by any of its targets, lets the life go on; a round deep in a long chain is
// found as well as one at its head.
TEST(Rules, FindEveryPlotOfARoundWithoutAnExit) {
  // Plots 2, 3 and 4 form two joined rounds, since 3 leads to 4 or back to 2 and 4 leads back to
  // 3. Plots 6 and 7 form another. Plot 8 ends a life, but none of them leads to it.
  const std::string found = RuleFindings(
      "Period: {ID: 1, Life: 50}\n"
      "Plot1_1:\n"
      "  - {ID: 1, age: 0, text: a, next: 2}\n"
      "  - {ID: 2, text: b, next: 3}\n"
      "  - {ID: 3, text: c, choose: [{option: x, goto: 4}, {option: y, goto: 2}]}\n"
      "  - {ID: 4, text: d, next: 3}\n"
      "  - {ID: 5, age: 0, text: e, next: 6}\n"
      "  - {ID: 6, text: f, next: 7}\n"
      "  - {ID: 7, text: g, next: 6}\n"
      "  - {ID: 8, age: 0, text: h, end: Succ}\n");
  for (const char* plot : {"Plot1_1 2,", "Plot1_1 3,", "Plot1_1 4,", "Plot1_1 6,", "Plot1_1 7,"})
    EXPECT_THAT(found, HasSubstr(std::string(plot) + " ListEvent: its events go round without an exit")) << plot;
  // Plots 1 and 5 lead into a round, but nothing leads back to them, so the finding must not name
  // them.
  for (const char* plot : {"Plot1_1 1,", "Plot1_1 5,"})
    EXPECT_THAT(found, Not(HasSubstr(std::string(plot) + " ListEvent: its events go round"))) << plot;
}

// A year holds so many steps: a round whose way out chance offers too rarely to be sure of within them is refused,
// and a chain of events longer than them is warned of.
TEST(Rules, HoldTheRoundsAndChainsOfAYearToTheStepsItHolds) {
  // One option of plot 1 goes to the end and the other ways - 1 go through plot 2 back to plot 1.
  // As one option is drawn at random, a round of 300 ways is left one time in 300.
  const auto round = [](int ways) {
    std::string choices = "{option: 出, goto: 9}";
    for (int way = 1; way < ways; ++way) choices += fmt::format(", {{option: 回{}, goto: 2}}", way);
    return fmt::format(
        "[{{ID: 1, age: 0, text: a, pick: 1, choose: [{}]}}, {{ID: 2, text: b, next: 1}}, "
        "{{ID: 9, text: c, end: Succ}}]",
        choices);
  };
  // Makes a chain of exactly that many plots, for two or more: chain(3) gives 1 to 2 to 3, where
  // the last row ends the life. The loop stops one short because the last row is added after it.
  const auto chain = [](int events) {
    std::string rows = "[{ID: 1, age: 0, text: a, next: 2}";
    for (int plot = 2; plot < events; ++plot) rows += fmt::format(", {{ID: {}, text: a, next: {}}}", plot, plot + 1);
    return rows + fmt::format(", {{ID: {}, text: a, end: Succ}}]", events);
  };
  constexpr std::string_view kRare = "more than one year holds";
  constexpr std::string_view kLong = "can run past the";
  // The two chains stand on either side of the limit: kMostNewStepsInAYear plots still fit and one
  // more does not. They are built from the constant, so the test moves along with it.
  const struct {
    std::string plots;
    std::string_view found;
    bool isFound;
  } cases[] = {
      {round(100), kRare, false},
      {round(300), kRare, true},
      {chain(kMostNewStepsInAYear), kLong, false},
      {chain(kMostNewStepsInAYear + 1), kLong, true},
  };
  for (const auto& [plots, found, isFound] : cases) {
    const std::string problems = RuleFindings(fmt::format("Period: {{ID: 1, Life: 50}}\nPlot1_1: {}", plots));
    // A chain near the limit makes a very long source, so a failure prints just its first 200
    // bytes.
    EXPECT_EQ(problems.find(found) != std::string::npos, isFound) << plots.substr(0, 200) << "\n" << problems;
    // The number in the message is the count of options that round(300) made.
    if (isFound && found == kRare)
      EXPECT_THAT(problems,
                  HasSubstr("Plot1_1 1, ListEvent: its events go round, and a way out that comes one time in 300"));
    // A chain that is too long still comes to its end, so this is told as a warning.
    if (isFound && found == kLong)
      EXPECT_THAT(problems, HasSubstr("warning: Plot1_1 1, ListEvent: a chain of events from it"));
  }
}

TEST(Rules, FindOneFaultAmongSoundRows) {
  // Ranges leave out their upper end. ZH in [0, 10) and ZH in [10, 30) therefore share no value,
  // and a plot that asks for both can never come; [-5, 0) leaves out 0, the least an attribute can
  // be. The row for a level of a talent tree is the tree's id times 100 plus the level, so level 1
  // of tree 777 needs row 77701. Dungeons 999001 and 999002 each request the other, so neither can
  // be entered first and their plot 999100 is out of reach.
  const std::pair<const char*, const char*> cases[] = {
      {"Item: {ID: 10009, Flag: power}", "Flag: belongs to an earlier item"},
      {"ItemRandom: {Id: 9, WeightDict: {B: 1, SS: 1}, ContentList: 10009}", "of which there is no item"},
      {"Item: {ID: 10011, MaxNum: 9}", "nothing with a MaxNum"},
      {"Item: {ID: 30001, TabType: 3}", "must equal Type"},
      {"SoulTalent: {STalentID: x, SoulID: 20002, Level: 1, Star: 1, TalentID: 2000101}", "given by another soul"},
      {"Vertical: {MaxSoulLevel: 999}", "must end just below MaxSoulLevel"},
      {"Vertical: {PlotYears: 9999}", "dying early would earn stamina"},
      {"TalentTree: {ID: 777, Name: a, Pos: 99, MaxLvl: 1, Logic: TanlentAttrRole}",
       "77701 names no row of TalentTreeUpgrade"},
      {"TalentTreeUpgrade: {ID: 10101, PreCondition: [[102, 1]]}", "can never be reached"},
      {"TalentTreeUpgrade: {ID: 10101, UpgradeCost: [10005, 1]}", "its tree's experience"},
      {"Immortals: {ID: 1, AddTal: [1012, 1013, 201]}", "talent 201 has another source"},
      {"Immortals: {ID: 1, AddTal: [1010, 1012]}", "two talents of quality S"},
      {"Period: {ID: 9999, Life: 5}", "no period's Life + 1"},
      {"Immortals: {ID: 9, Years: 0}", "Years: must rise"},
      {"PlayerLevel: {PlayerLevel: 7, RequiredExp: 1}", "must be the sum"},
      {"Welkin: {ID: 100101, NextIDList: 100100}", "must come later"},
      {"Welkin: {ID: 100103, BagLevel: 2}", "one breakthrough closes each stage"},
      {"Welkin: {ID: 100101, AddAttrToRole: {ZH: 1}}", "the bonus preview cannot show"},
      {"DovOrozOvoDifficulty: {DifficultyId: 1, TreasureLevel: 99}", "has another TreasureLevel"},
      {"CardMall: {ID: 2001, GiftContent: {10008: 123456}}", "differs from its MallItem row"},
      {"OverflowGift: {ID: 6001, ProductId: yuan328}", "ProductId: must rise"},
      {"Pool: {ID: 1001, TenCost: {10008: 10}}", "of the Lucky item"},
      {"AdBoxSetting: {ID: 6, ViewType: ShenMiType}", "must be WelkinType"},
      {"replace: [PartnerRelicReward]", "must hold item 10019"},
      {"Achievement: {ID: 9999, Group: 1, PrestigePoints: 1x}", "must be a whole number"},
      {"TaskData: {ID: 9, TaskDataAndReward: [[{ADBox: 2}, {}, {}], [{ADBox: 2}, {}, {}]]}", "targets must rise"},
      {"TaskData: {ID: 9, TaskDataAndReward: [[{PassMystery: 20}, {}, {}]]}", "must be below MysteryDiffcultMax"},
      {"Vertical: {FuncZhenyuan: [0, 0, 1]}", "is 1 by FuncZhenyuan"},
      {"OverCharge: {ID: 2, Interval: 3}", "must be 2: one gift for each day of the offer"},
      {"Item: {ID: 99001, Name: x}\nWelkin: {ID: 100101, Expend: {99001: 1}}\nLimitedMall: {ID: x, GiftContent: "
       "{99001: 1}}",
       "Expend: spends item 99001, which nothing in the game gives"},
      {"PlotCondition: {ID: 990001, Type: COUNTFILTERREQ, CountFilterReq: [{Key: nobody, Min: 1, Max: 3}]}",
       "counter nobody can never be in [1, 3)"},
      {"Talent: {ID: 99999, Name: x}\nPlotCondition: {ID: 990001, Type: TALENTREQ, Para: [99999]}",
       "nothing gives a life any of these talents"},
      {"Period: {ID: 9998, Life: 5}\nPlotCondition: {ID: 990001, Type: PERIODREQ, Para: [9998]}",
       "no life is born in period 9998 or promoted to it"},
      {"PlotCondition: {ID: 990001, Type: STONEREQ, Para: [10, 0]}", "no amount of money lies in this range"},
      {"PlotCondition: {ID: 990001, Type: ATTRREQ, AttrReq: [{Type: ZH, Min: -5, Max: 0}]}",
       "ZH can never be in [-5, 0)"},
      {"PlotCondition: [{ID: 990001, Type: ATTRREQ, AttrReq: [{Type: ZH, Min: 0, Max: 10}]},"
       " {ID: 990002, Type: ATTRORREQ, AttrReq: [{Type: ZH, Min: 10, Max: 30}]}]\n"
       "Plot1_1: {ID: 990001, Index: 5, Pid: 1, Content: [x], Conditions: [990001, 990002]}",
       "Plot1_1 990001, Conditions: its conditions can never hold together"},
      {"Plot1_2: {ID: 990002, Index: 1, Pid: 1, Content: [x]}\n"
       "Plot1_1: {ID: 990001, Index: 5, Content: [y], ListPlotAppear: [990002]}",
       "none of these plots can come before it"},
      {"Plot1_1: [{ID: 990002, Index: 50, Pid: 1, Content: [x]}, {ID: 990001, Index: 5, Content: [y],"
       " ListPlotsAppear: [990002]}]",
       "not all of these plots can come before it"},
      {"Fuben1: [{ID: 999001, Type: GF, Promotion: 2, Request: 999002, BeginPlotID: 999100},"
       " {ID: 999002, Type: GF, Promotion: 2, Request: 999001, BeginPlotID: 999100}]\n"
       "Fuben_1: {ID: 999100, text: x, end: LeaveFuben}",
       "Fuben_1 999100: no life can come to this plot"},
      {"Fuben1: {ID: 999003, Type: GF, Promotion: 2, ReqAge: 999, BeginPlotID: 999101}\n"
       "Fuben_1: {ID: 999101, text: x, end: LeaveFuben}",
       "Fuben1 999003, ReqAge: no life can enter this dungeon"},
      {"DovOrozOvoDifficulty: {DifficultyId: 1, Magnification: -10}", "Magnification: -10 scales something"},
      {"DovOrozOvoDifficulty: {DifficultyId: 2, Magnification: 0}", "Magnification: 0 scales something"},
      {"Vertical: {ZhenYuanTimes: 0}", "ZhenYuanTimes: 0 scales something"},
      {"Vertical: {ZhenYuanTimes: -5}", "ZhenYuanTimes: -5 scales something"},
      {"MysteryCardMall: {ID: 3001, PercentLY: -200}", "PercentLY: -200 gives, costs or counts something"},
      {"TalentTreeUpgrade: {ID: 10501, EffectValue: [-20]}", "TalentTreeUpgrade 10501, EffectValue: scales a reward"},
      {"TaskData: {ID: 9, TaskDataAndReward: [[{ADBox: 2}, {}, {}]]}", "a stage must give something"},
      {"TaskData: {ID: 9, TaskDataAndReward: [[{ADBox: 2}, {10008: 0}, {10008: 5}]]}", "a stage must give something"},
      {"Lock: [{ID: 1, IsLock: true}, {ID: 2, IsLock: true}, {ID: 3, IsLock: true}]",
       "Lock: no difficulty can ever be opened"},
      {"Lock: [{ID: 1, NeedPassPlotID: 119000}, {ID: 2, NeedPassPlotID: 0}]",
       "Lock 1, NeedPassPlotID: opens only with a plot of its own difficulty"},
      {"Lock: [{ID: 2, NeedPassPlotID: 139000}, {ID: 3, NeedPassPlotID: 129000}]",
       "Lock 2, NeedPassPlotID: opens only with a plot of a difficulty that is never opened"},
  };
  // The default pack is built once and handed to each case as its base. A case adds its own patch
  // to it, so no fault carries over to the next.
  const std::string base = Tavix::PatchedPack({});
  for (const auto& [patch, message] : cases) EXPECT_THAT(RuleFindings(patch, base), HasSubstr(message)) << patch;
}

// A problem that one line of source gives many rows is told once, and counted for each row, as a check of the pack
// without its source counts it.
TEST(Rules, CountEveryRowOfAProblemThatOneLineShares) {
  // The three nested plots stand on one line and have the same fault. They are checked twice, with
  // the source map and without it, to compare how the findings are gathered.
  Compiler compiler;
  compiler.AddText(
      "Period: {ID: 1, Life: 50}\n"
      "Plot1_1: [{age: 0, text: '{1}', next: {text: '{1}', next: {text: '{1}', end: Succ}}}]\n",
      "a.yaml");
  Draft draft = compiler.Compile();
  // This validator adds to the problems that compiling left in the draft, so the counts below
  // cover both steps.
  Validator built(*draft.tables, draft.sources, nullptr, draft.problems);
  CheckAll(built);
  Problems checked;
  const SourceMap none;
  Validator check(*draft.tables, none, nullptr, checked);
  CheckAll(check);
  // With a known source line the three rows become one entry that carries their number.
  EXPECT_THAT(draft.problems.ToString(), HasSubstr("has a brace that is not one of its 1 placeholder(s) (3 rows)\n"));
  // The count goes by rows and not by entries, so the merged entry still weighs three, as much as
  // the three separate ones.
  EXPECT_EQ(draft.problems.CountAtLeast(Severity::Error), checked.CountAtLeast(Severity::Error));
  // Without a source nothing is merged, and each entry is an error of one row.
  EXPECT_EQ(checked.CountAtLeast(Severity::Error), checked.All().size());
  // Fewer entries with an equal count of errors show that rows were really merged.
  EXPECT_LT(draft.problems.All().size(), checked.All().size());
}

// A number that is not finite cannot be written in the source, but a pack made by other means can hold one anywhere.
TEST(Rules, RefuseANumberThatIsNotFiniteInAnyField) {
  // A comparison such as less than or greater than is false for NaN, so a check that merely asks
  // whether a value is too low or too high would let it pass.
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Each function spoils one number of tables that are already loaded. The cases take in plain
  // fields and parts of vectors; a bad y in SkPos is reported under the name SkPos, without the
  // part.
  const std::pair<std::function<void(Tables&)>, const char*> cases[] = {
      {[](Tables& t) { t.Vertical.DataList.front().AutoPlayPlotDelay = kNan; },
       "Vertical 0, AutoPlayPlotDelay: nan is not a finite number"},
      {[](Tables& t) { t.Vertical.DataList.front().DefaultHDCoefficient = -kInfinity; },
       "DefaultHDCoefficient: -inf is not a finite number"},
      {[](Tables& t) { t.Vertical.DataList.front().FuncZhenyuan.y = kNan; }, "FuncZhenyuan: nan is not a finite"},
      {[](Tables& t) { t.DovOrozOvoDifficulty.DataList.front().Magnification = kNan; },
       "Magnification: nan is not a finite number"},
      {[](Tables& t) { t.OverflowGift.DataList.front().SkScale = kInfinity; }, "SkScale: inf is not a finite number"},
      {[](Tables& t) { t.OverflowGift.DataList.front().SkPos.y = kNan; }, "SkPos: nan is not a finite number"},
  };
  for (const auto& [patch, message] : cases) {
    // Tables are loaded afresh for each case, because a value spoiled by an earlier one would
    // otherwise still be there and be reported again.
    Tables tables;
    tables.Load(Tavix::ConfigPack(DefaultTables()));
    patch(tables);
    // FindErrors gets the tables and no source, so the messages name table, row and field but no
    // line of a file.
    const std::vector<Problem> errors = FindErrors(tables);
    EXPECT_TRUE(std::ranges::any_of(errors, [&](const Problem& error) {
      return error.ToString().find(message) != std::string::npos;
    })) << message;
  }
}

}  // namespace
}  // namespace cfg::pack
