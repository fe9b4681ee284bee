/*
 * Feeds small YAML sources to the table compiler and checks the tables, or the problems, that come
 * out. Problems are collected in the draft, so one run can report several. Where the result
 * matters, the sources go through UseOnlyTables, which takes the text as the whole configuration,
 * or UseTables, which lays it over the existing tables as a patch.
 */
#include "pack/compiler/compiler.h"

#include <gmock/gmock.h>

#include "config/text_form.h"
#include "engine/fs/replace_file.h"
#include "pack/encoder.h"
#include "support/engine_test.h"
#include "support/tables/test_tables.h"

namespace cfg::pack {
namespace {

using Tavix::UseOnlyTables;
using testing::ElementsAre;
using testing::HasSubstr;

using CompilerTest = Engine::EngineTest;

// The file name given here is the one that the expected messages quote.
std::string ProblemsOf(std::string_view yaml) {
  Compiler compiler;
  compiler.AddText(yaml, "a.yaml");
  return compiler.Compile().problems.ToString();
}

// A short form is right if it packs to the same bytes as its long form. What a range means depends
// on its field: 3..5 lists 3, 4 and 5, 10..19 becomes a minimum of 10 and an exclusive maximum of
// 20, and 2..4 in NumRange keeps both ends. Labels may be used before they are defined: later is
// 6, so jade is 7. In a loop all rows of one pass come before the next pass, hence the IDs 1, 6,
// 2, 7.
TEST_F(CompilerTest, ShortFormsMeanTheSameAsLongOnes) {
  const std::pair<const char*, const char*> cases[] = {
      {"Power: {ID: 1, Reward: {7: 2, 8: 3}}", "Power: [{ID: 1, Reward: [{Id: 7, Num: 2}, [8, 3]]}]"},
      {"Item: {ID: 1, BuyPrice: {7: 2}}", "Item: {ID: 1, BuyPrice: {Id: 7, Num: 2}, Quality: B}"},
      {"Gift: {ID: 4}\nRecharge: {ID: 5}", "Gift: {ID: 4, ItemID: 4}\nRecharge: {ID: '5', PackageId: 5}"},
      {"PlotCondition: {ID: 1, Para: 3..5, AttrReq: {ZH: 10..19, TZ: ..9}}",
       "PlotCondition: {ID: 1, Para: [3, 4, 5], AttrReq: [[ZH, 10, 20], {Type: TZ, Max: 10}]}"},
      {"FinishReward: {ID: 1, NumRange: {1: 2..4}}", "FinishReward: {ID: 1, NumRange: [[1, 2, 4]]}"},
      {"TaskData: {ID: 1, TaskDataAndReward: {TaskData: {WeaponLevel: [2, 3]}}}",
       "TaskData: {ID: 1, TaskDataAndReward: [{TaskData: {WeaponLevel: {TargetValue: 2, Level: 3}}}]}"},
      {"Power: {ID: 1, Reward: {jade: 5}}\nItem: {ID: later + 1, label: jade}\nTalent: {ID: 6, label: later}",
       "Power: {ID: 1, Reward: {7: 5}}\nItem: {ID: 7}\nTalent: {ID: 6}"},
      {"Power: {ID: 1, scale: {Reward: 2}, Reward: [{7: 5}, [8, 1]]}", "Power: {ID: 1, Reward: {7: 10, 8: 2}}"},
      {"Power: {ID: 1, Reward: [{for: {n: 1..3}, if: n != 2, Id: n, Num: 9}]}", "Power: {ID: 1, Reward: {1: 9, 3: 9}}"},
      {"Item: [{for: [{n: 1, q: A}, {n: 2, q: S}], defaults: {Quality: $(q), Type: 3}, rows: [{ID: n}, {ID: n + 5, "
       "Type: 4}]}]",
       "Item: [{ID: 1, Quality: A, Type: 3}, {ID: 6, Quality: A, Type: 4}, {ID: 2, Quality: S, Type: 3}, {ID: 7, "
       "Quality: S, Type: 4}]"},
  };
  for (const auto& [brief, full] : cases) {
    const std::string expected = WritePack(UseOnlyTables(full));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both packs on a mismatch.
    EXPECT_TRUE(WritePack(UseOnlyTables(brief)) == expected) << brief;
  }
}

// Some results depend on finer rules. A power binds tighter than the minus before it, so -2 ^ 2 /
// 8 is -4 / 8. In binary 1.1 * 100 lies slightly above 110, and ceil must not turn that into 111.
// The branch of an if that is not chosen is not evaluated, or names[9] would fail on a list of
// two. A definition that is a bare word stays text, so word yields n and not 3.
TEST_F(CompilerTest, Formulas) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 + 2 * 3 ^ 2 - 7 % 4", "16"},
      {"10 - 4 - 3", "3"},
      {"-2 ^ 2 / 8", "-0.5"},
      {"ceil(1.1 * 100)", "110"},
      {"min(n, max(1, 2))", "2"},
      {"sum(k, 1, n, k * k)", "14"},
      {"if(n > 5, names[9], names[1])", "乙"},
      {"n >= 3 and not n == 4 or 0", "1"},
      {"names[0] == '甲'", "1"},
      {"rank.life + len(names)", "32"},
      {"twice", "6"},
      {"word", "n"},
      {"han(10)", "十"},
      {"han(105)", "一百零五"},
      {"han(112)", "一百一十二"},
  };
  for (const auto& [formula, result] : cases) {
    // The formula lands in a text field, so numbers and truth values are compared as text. The
    // doubled braces are literal ones for fmt.
    const auto yaml = fmt::format(
        "define: {{n: 3, twice: 2 * n, word: n, names: [甲, 乙], rank: {{life: 10 * n}}}}\nItem: {{ID: 1, Name: "
        "\"$({})\"}}",
        formula);
    EXPECT_EQ(UseOnlyTables(yaml).Item[1].Name, result) << formula;
  }
}

TEST_F(CompilerTest, ReportsEveryMistakeWithItsPlaceInOneRun) {
  EXPECT_EQ(ProblemsOf(R"(Item:
  - ID: 1
    name: a
    MaxNum: many
    Quality: C
    Type: 1.5
    BuyPrice: {Id: 1, Count: 2}
  - {ID: 1}
  - {for: {n: 2..400}, ID: n, Desc: [a]}
Itme: []
)"),
            R"(a.yaml:3: error: Item 1, name: this key means nothing here; did you mean Name?
a.yaml:4: error: Item 1, MaxNum: "many" is no number, and nothing has that name
a.yaml:5: error: Item 1, Quality: "C" is not one of B, A, S, SS
a.yaml:6: error: Item 1, Type: 1.5 is not a whole number
a.yaml:7: error: Item 1, BuyPrice.Count: this key means nothing here
a.yaml:9: error: Item 2, Desc: expected a single value, not a list (399 rows)
a.yaml:10: error: there is no table Itme
a.yaml:8: error: Item 1, ID: this key is already used at a.yaml:2
)");
}

TEST_F(CompilerTest, RefusesSourceThatHasNoMeaning) {
  const std::pair<const char*, const char*> cases[] = {
      {"Item: [", "a.yaml:1"},
      {"Item: {Name: a}", "needs this key"},
      {"Item: {ID: 2 ^ 31}", "does not fit"},
      {"Item: {ID: 1 / 0}", "divides by zero"},
      {"define: {a: b, b: a}\nItem: {ID: a}", "defined by itself"},
      {"define: {a: [{rows: a}]}\nItem: a", "defined by itself"},
      {"define: {a: {next: a}}\nPlot1_1: {age: 0, next: a}", "contains itself"},
      {"Item: [{ID: b + 1, label: a}, {ID: a + 1, label: b}]", "defined by each other"},
      {"Item: [{ID: 1, label: a}, {ID: 2, label: a}]", "already taken"},
      {"ItemRandom: {Id: 1, WeightDict: [[B, 1], [B, 2]]}", "occurs twice"},
      {"PushGift: {ID: 1, PushType: {PushSoulLevel: {Difficult: 1}}}", "Difficult: this key means nothing"},
      {"Plot1_1: {age: 1, test: {ZH: 1}, pass: 5}", "fail: the event needs this target"},
      {"Plot1_1: {age: 1, next: 5, end: Dead}", "one event at most"},
      {"Plot1_1: {age: 1, gain: {luck: 1}}", "gain.luck: this is no attribute"},
      {"Plot1_1: {age: 1..2, label: a}\nLock: {ID: 1, PassPlotID: a}", "spans several years"},
  };
  // Looks for a part of the message only, so other problems may stand beside it. The sources that
  // refer to themselves also check that compiling comes to an end.
  for (const auto& [yaml, message] : cases) EXPECT_THAT(ProblemsOf(yaml), HasSubstr(message)) << yaml;
}

TEST_F(CompilerTest, ATableSpreadOverFilesKeepsPathOrder) {
  Engine::ReplaceFile(folder.Path() / "b.yaml", "Item: {ID: 1}");
  Engine::ReplaceFile(folder.Path() / "a/z.yaml", "[{Item: {ID: 3}}, {Item: {ID: 2}}]");
  Engine::ReplaceFile(folder.Path() / "notes.txt", "Item: {ID: 4}");
  Compiler compiler;
  // The path a/z.yaml sorts before b.yaml, and within a file the rows keep their written order,
  // hence 3, 2, 1 and no sorting by ID. The text file is passed over.
  compiler.AddFolder(folder.Path());
  const Draft draft = compiler.Compile();
  std::vector<int> ids;
  for (const auto& row : draft.tables->Item) ids.push_back(row.ID);
  EXPECT_THAT(ids, ElementsAre(3, 2, 1));
}

TEST_F(CompilerTest, APatchChangesOnlyWhatItNames) {
  // Copied before the patch is applied, to compare with the name in the patched tables.
  const std::string name = Tavix::UseTables().Item[10008].Name;
  const Tables& t = Tavix::UseTables(R"(
    Vertical: {UserMaxPowerNum: 5}
    Item: [{ID: 10008, MaxNum: 99}, {ID: 7}]
    Plot1_1: {ID: 1, age: 0, text: 完。, gain: {ZH: 77}}
    replace: [Plot1_1]
  )");
  EXPECT_EQ(t.Constants().UserMaxPowerNum, 5);
  EXPECT_GT(t.Constants().PlotYears, 0);
  EXPECT_EQ(t.Item[10008].Name, name);
  EXPECT_EQ(t.Item[10008].MaxNum, 99);
  // A row with a new ID is added at the end, whatever its number.
  EXPECT_EQ(t.Item.DataList.back().ID, 7);
  // Plot1_1 stands under replace, so its former rows are gone; the tables not named there are
  // merged row by row.
  EXPECT_EQ(t.Plot1_1.DataList.size(), 1U);
  // The gain is stored as a row of PlotEffect, and the plot row holds only that row's ID.
  EXPECT_EQ(t.PlotEffect[t.Plot1_1[1].Effects.at(0)].AddAttrs.at(0).Value, 77);
}

}  // namespace
}  // namespace cfg::pack
