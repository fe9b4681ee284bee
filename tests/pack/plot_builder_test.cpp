/*
 * Compiles small YAML snippets of plots and checks the rows they turn into. Short words are
 * compared with the plain fields they stand for, and the other tests follow ids through age spans,
 * labels and editions. UseOnlyTables supplies tables that hold the snippet's own rows, so the
 * tests can count rows and index them by position.
 */
#include <gmock/gmock.h>

#include "config/text_form.h"
#include "support/engine_test.h"
#include "support/tables/test_tables.h"

namespace cfg::pack {
namespace {

using Tavix::UseOnlyTables;
using testing::ElementsAre;

using PlotBuilderTest = Engine::EngineTest;

// The first plot's text form, with the conditions and effects that were made for it.
std::string FirstPlot(std::string_view words) {
  const Tables& t = UseOnlyTables(fmt::format("Plot1_1: {{ID: 1, age: 5, {}}}", words));
  // Both tables are printed whole, so a condition or effect row made by just one of two spellings
  // shows up as a difference.
  return ToString(t.Plot1_1[1]) + ToString(t.PlotCondition.DataList) + ToString(t.PlotEffect.DataList);
}

TEST_F(PlotBuilderTest, WordsMeanTheSameAsFields) {
  // A span in words includes its last number, but condition and effect ranges stop before theirs:
  // ZH: 3..4 becomes [ZH, 3, 5] and stones: 10..20 becomes [10, 21], while pick: 1..2 stays [1,
  // 2]. The order of words does not matter either: fail: 3 written before pass: 2 still gives
  // ListEvent [2, 3].
  const std::pair<const char*, const char*> cases[] = {
      {"text: a, tier: 2, weight: 3", "Content: [a], WeightSet: [2, 3]"},
      {"next: 2", "IsHaveEvent: true, TypeEvent: Union, ListEvent: [2]"},
      {"end: Succ", "TypeEvent: Succ"},
      {"choose: [{option: a, goto: 2}, {option: b, goto: 3}]",
       "TypeEvent: SelectAB, ListSelect: [a, b], ListEvent: [2, 3]"},
      {"pick: 1..2, choose: [{option: a, goto: 2}]",
       "TypeEvent: RandomSelect, RandomNum: [1, 2], ListSelect: a, ListEvent: 2"},
      {"fail: 3, test: {QY: 9}, pass: 2",
       "TypeEvent: SelectByAttrSingle, AttrSingleNeedType: QY, AttrSingleNeedValue: 9, ListEvent: [2, 3]"},
      {"best: {TZ: 2, ZH: 3}", "TypeEvent: FromSelfAttrHigh, AttrCompare: [TZ, ZH], ListEvent: [2, 3]"},
      {"battle: {JiMou: 8}, bout: last, die: 4, win: 2, lose: 3",
       "TypeEvent: LeaveMultiBattle, Hurt: [[0, 8, NU, 0]], ListEvent: [2, 3, 4]"},
      {"battle: {WuLi: 8}, pool: [2, 3], pick: 2, die: 4",
       "TypeEvent: EnterRandomMultiBattle, Hurt: {WuLi: 8}, RandomNum: 2, ListEvent: [2, 3, 4]"},
      {"shop: pills, leave: 3, buy: 2", "TypeEvent: Consumable, ListEvent: [2, 3]"},
      {"after: [2, 3], after_any: 4, unless: 6",
       "ListPlotsAppear: [2, 3], ListPlotAppear: 4, Conditions: {Type: NOTRRIGERPLOT, Para: 6}"},
      {"when: {ZH: 3..4, money: 1..9, count: {k: 2}, lead: 7}",
       "Conditions: [{Type: ATTRREQ, AttrReq: [[ZH, 3, 5]]}, {Type: STONEREQ, Para: [1, 10]},"
       " {Type: COUNTFILTERREQ, CountFilterReq: [[k, 2, 3]]}, {Type: FEMALEREQ, Para: 7}]"},
      {"gain: {TZ: -1, stones: 10..20, random: {pick: 2, ZH: 1..3}, technique: [8], zf: {from: [9], weights: {A: 5}}}",
       "Effects: [{Type: ADDATTR, AddAttrs: {TZ: -1}}, {Type: ADDSTONE, Para: [10, 21]},"
       " {Type: RANDOMADDATTR, Para: 2, RandomAddAttr: [[ZH, 1, 4]]}, {Type: ADDTEATURE, Para: 8},"
       " {Type: ADDZFITEM, Para: 9, RewardWeights: {A: 5}}]"},
  };
  for (const auto& [words, fields] : cases) EXPECT_EQ(FirstPlot(words), FirstPlot(fields)) << words;
}

TEST_F(PlotBuilderTest, ASpanGivesEachYearItsOwnBranchesAndHappensOnce) {
  const Tables& t = UseOnlyTables(R"(
    Plot1_1:
      - {age: 3..4, Years: $(age)岁, text: 遇, next: {label: gift, text: 赠, gain: {ZH: 1}}}
      - {ID: 1, age: 4, next: gift}
      - {ID: 2, age: 9, after: gift}
  )");
  const auto& plots = t.Plot1_1.DataList;
  // Two years with a parent and a child each, plus the two rows with an ID. Places 0 and 1 are age
  // 3, places 2 and 3 age 4.
  ASSERT_EQ(plots.size(), 6U);
  EXPECT_EQ(plots[2].Pid, 0);
  EXPECT_THAT(plots[2].ListEvent, ElementsAre(plots[3].ID));
  EXPECT_NE(plots[3].Pid, 0);
  EXPECT_EQ(plots[3].Years, "4岁");
  EXPECT_EQ(plots[3].Index, 4);
  EXPECT_EQ(plots[1].Effects, plots[3].Effects);
  EXPECT_TRUE(plots[0].Conditions.empty());
  EXPECT_THAT(t.PlotCondition[plots[2].Conditions.at(0)].Para, ElementsAre(plots[0].ID));
  EXPECT_THAT(t.Plot1_1[1].ListEvent, ElementsAre(plots[3].ID));
  // A label inside a span names one plot for each year. `next` from age 4 takes the copy of its
  // own year, while `after` accepts either copy.
  EXPECT_THAT(t.Plot1_1[2].ListPlotAppear, ElementsAre(plots[1].ID, plots[3].ID));
}

TEST_F(PlotBuilderTest, OneSourceGivesEachEditionItsOwnIdsAndNumbers) {
  const Tables& t = UseOnlyTables(R"(
    - for: {d: 1..2}
      edition: d$(d)
      shift: 1000 * d
      scale: {Hurt: 1.5 * d}
      Plot1_$(d):
        - {ID: 1, age: 0, battle: {WuLi: 10}, win: ending, lose: 1 + 1, die: 3}
        - {ID: 2, label: ending}
      Fuben$(d): {ID: 5, BeginPlotID: 2}
    - Lock: {ID: 1, PassPlotID: d2.ending}
  )");
  // Edition 2 adds 2000 to row ids and to references alike: `ending` and 1 + 1 both become 2002,
  // and 3 becomes 2003 although the table has no such row.
  EXPECT_THAT(t.Plot1_2[2001].ListEvent, ElementsAre(2002, 2002, 2003));
  EXPECT_EQ(t.Plot1_1[1001].Hurt.at(0).WuLi, 15);
  EXPECT_EQ(t.Plot1_2[2001].Hurt.at(0).WuLi, 30);
  EXPECT_EQ(t.Fuben2[2005].BeginPlotID, 2002);
  // An id of 0 means no reference, so the shift must leave it at 0.
  EXPECT_EQ(t.Fuben2[2005].Request, 0);
  EXPECT_EQ(t.Lock[1].PassPlotID, 2002);
}

// Saves hold plot ids.
TEST_F(PlotBuilderTest, ALabelledPlotKeepsItsIdThroughEdits) {
  // The second snippet puts another plot first and changes the text, so the id may depend on
  // neither.
  const int id = UseOnlyTables("Plot1_1: {age: 3, label: a, text: 旧}").Plot1_1.DataList.back().ID;
  EXPECT_EQ(UseOnlyTables("Plot1_1: [{age: 3, text: 插}, {age: 3, label: a, text: 新}]").Plot1_1.DataList.back().ID,
            id);
}

}  // namespace
}  // namespace cfg::pack
