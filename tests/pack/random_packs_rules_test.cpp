/*
 * Patches the default tables with one small mistake at a time and looks for the message that the
 * rules give for it. The first test breaks the packs themselves: their rows, contents and weights.
 * The second puts sound packs into fields of other tables, first where they are refused and then
 * where they are allowed.
 */
#include <gmock/gmock.h>

#include "support/tables/rule_findings.h"

namespace cfg::pack {
namespace {

using testing::HasSubstr;

// What the rules find in the default tables once `yaml` has patched them.
std::string Findings(std::string_view yaml) {
  return RuleFindings(yaml, DefaultTables());
}

// 19001 is a pack of the eight partner gifts (12001 to 12008), 19002 one of the four essences.
TEST(RandomPackRules, FindAPackThatCannotBeShownOrOpened) {
  // A patch changes just the fields it names, so {Id: 19001, ContentList: []} keeps the default
  // weights. Weights must fit an int when added up, not just one by one: two of 2000000000 make
  // 4000000000, above 2147483647. The contents must also cover each quality that can be drawn:
  // 12001, 12003 and 12005 include none of quality SS, which the weights of 19001 still allow.
  const std::pair<const char*, const char*> cases[] = {
      {"ItemRandom: {Id: 19999, WeightDict: {B: 1}, ContentList: [12001]}", "Id: 19999 names no row of Item"},
      {"Item: {ID: 19001, Type: 7}", "must be 10, the kind of a random pack"},
      {"Item: {ID: 19998, Name: 空匣, Type: 10}", "19998 names no row of ItemRandom"},
      {"Item: {ID: 19001, BagType: 1, TabType: 4}", "BagType: must be 0"},
      {"ItemRandom: {Id: 19001, ContentList: [12001, 99999]}", "99999 names no row of Item"},
      {"ItemRandom: {Id: 19001, ContentList: [12001, 12003, 12005, 12007, 19002]}",
       "ContentList: 19002 is a random pack"},
      {"ItemRandom: {Id: 19001, ContentList: [12001, 12003, 12005, 12007, 30001]}", "in the bag of a life"},
      {"ItemRandom: {Id: 19001, ContentList: []}", "ContentList: is empty"},
      {"ItemRandom: {Id: 19001, WeightDict: {}}", "WeightDict: is empty"},
      {"ItemRandom: {Id: 19001, WeightDict: {B: 5, A: -1}}", "WeightDict: -1 is a share of a draw"},
      {"ItemRandom: {Id: 19001, WeightDict: {B: 0, SS: 0}}", "needs a positive weight"},
      {"ItemRandom: {Id: 19001, WeightDict: {B: 2000000000, SS: 2000000000}}",
       "WeightDict: its weights add up to 4000000000, above 2147483647"},
      {"Goods: [{ID: 1, Weight: 2000000000}, {ID: 2, Weight: 2000000000}]", "Pool 1001, Weight: its weights add up"},
      {"GiftReward: [{ID: 1, Weight: 2000000000}, {ID: 2, Weight: 2000000000}]", "GiftReward, Weight: its weights"},
      {"ItemRandom: {Id: 19001, ContentList: [12001, 12003, 12005]}", "can draw quality SS, of which there is no item"},
  };
  for (const auto& [patch, message] : cases) EXPECT_THAT(Findings(patch), HasSubstr(message)) << patch;
}

// Only the gains dialog and a purchase's delivery open a pack: anywhere else the player would be handed the box.
TEST(RandomPackRules, FindAPackNamedWhereNothingOpensIt) {
  // The same table can hold both kinds of field: PassReward of DovOrozOvoDifficulty refuses a pack
  // here, and its Reward takes one below.
  const std::pair<const char*, const char*> cases[] = {
      {"CollectMall: {ID: 101, GiftContent: {19001: 1}}", "CollectMall 101, GiftContent: 19001 is a random pack"},
      {"LingYuMall: {ID: 202, GiftContent: {19002: 2}}", "LingYuMall 202, GiftContent: 19002 is a random pack"},
      {"Goods: {ID: 25, ItemID: 19001}", "Goods 25, ItemID: 19001 is a random pack"},
      {"Consumable: {ID: 33001, ItemID: 19001}", "Consumable 33001, ItemID: 19001 is a random pack"},
      {"Plot1_1: {ID: 1, age: 5, gain: {item: {from: [19001]}}}", "Para: 19001 is a random pack"},
      {"Plot1_1: {ID: 1, age: 5, gain: {gf: {from: [19002]}}}", "Para: 19002 is a random pack"},
      {"MysteryDifficulty: {DifficultyId: 1, PassReward: {19001: 1}}", "PassReward: 19001 is a random pack"},
      {"DovOrozOvoDifficulty: {DifficultyId: 1, PassReward: {19001: 1}}", "PassReward: 19001 is a random pack"},
      {"Item: {ID: 12001, BuyPrice: {19001: 1}}", "BuyPrice: 19001 is a random pack"},
  };
  // Other findings in the same text do not matter, since a patch may break several rules at once.
  for (const auto& [patch, message] : cases) EXPECT_THAT(Findings(patch), HasSubstr(message)) << patch;

  // These fields are the counterpart of the cases above: a rule that refused packs everywhere
  // would pass the first loop and fail here.
  for (const char* opened : {"TaskData: {ID: 105, TaskDataAndReward: [[{DrawCard: 1}, {19001: 2}, {19002: 1}]]}",
                             "DovOrozOvoDifficulty: {DifficultyId: 1, Reward: {19001: 1}}",
                             "OverCharge: {ID: 1, Reward: {19002: 1}}", "GiftReward: {ID: 1, ItemID: 19001}"}) {
    // The words are looked for without a row or field, so a pack refused anywhere in the patched
    // default tables fails this too.
    EXPECT_THAT(Findings(opened), testing::Not(HasSubstr("random pack"))) << opened;
  }
}

}  // namespace
}  // namespace cfg::pack
