#include "pack/rules/rules.h"

#include <gmock/gmock.h>

#include "pack/compiler/compiler.h"
#include "support/tables/test_tables.h"

namespace cfg::pack {
namespace {

using testing::HasSubstr;

// What the rules find in `yaml`, which patches `base` if there is one.
std::string Findings(std::string_view yaml, std::string_view base = {}, const AssetCatalog* assets = nullptr) {
  Compiler compiler;
  compiler.AddText(yaml, "a.yaml");
  Draft draft = compiler.Compile(base);
  EXPECT_EQ(draft.problems.ToString(), "") << yaml;
  Validator validator(*draft.tables, draft.sources, assets, draft.problems);
  CheckAll(validator);
  return draft.problems.ToString();
}

TEST(Rules, NameTheLineOfADanglingIdAndOfAMissingAsset) {
  AssetCatalog assets;
  assets.files.Add({"art/Bag/pill.png", {}});
  const std::string found = Findings(R"(Item:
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
  EXPECT_THAT(found, testing::Not(HasSubstr("Item 1,")));
}

TEST(Rules, FindWhatWouldBreakALife) {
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
      {"{text: '{1}'}", "has a brace"},
      {"{text: [a, b], gain: {ZH: 1}}", "would replace the second line"},
      {"{pick: 2, choose: [{option: a, text: b}]}", "must draw from 1 to 1"},
      {"{TypeEvent: MiniGame}", "cannot play this event"},
      {"[]\nFuben_1: {text: a}", "a dungeon's plot needs an event"},
  };
  for (const auto& [plots, message] : cases) {
    EXPECT_THAT(Findings(fmt::format("Period: {{ID: 1, Life: 50}}\nPlot1_1: {}", plots)), HasSubstr(message)) << plots;
  }
}

TEST(Rules, FindOneFaultAmongSoundRows) {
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
  };
  const std::string base = Tavix::PatchedPack({});
  for (const auto& [patch, message] : cases) EXPECT_THAT(Findings(patch, base), HasSubstr(message)) << patch;
}

}  // namespace
}  // namespace cfg::pack
