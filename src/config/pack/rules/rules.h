// What the game relies on in its tables, one file for each feature.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "config/pack/validator.h"

namespace cfg::pack {

// Runs all of the rules below.
void CheckAll(Validator& v);

void CheckLinks(Validator& v);  // Every field that names a row of a table, as the game checks them at start.
// Enum members, item references, finite numbers and the font, in every field of every table.
void CheckValues(Validator& v);
void CheckItems(Validator& v);
void CheckRandomPacks(Validator& v);  // Part of CheckItems.
void CheckSouls(Validator& v);
void CheckLifeRun(Validator& v);
void CheckPlots(Validator& v);
void CheckPlotRules(Validator& v);
void CheckStories(Validator& v);
void CheckTalents(Validator& v);
void CheckCompanions(Validator& v);
void CheckHub(Validator& v);
void CheckModes(Validator& v);
void CheckMall(Validator& v);
void CheckDraws(Validator& v);
void CheckProgression(Validator& v);
void CheckGuide(Validator& v);       // Its conditions, and the screens and widgets that its steps name.
void CheckEconomy(Validator& v);     // Every cost has a source.
void CheckAnimations(Validator& v);  // Clips and skins that rows name inside their skeletons.

// Checks that several features share.

// The difficulty, counted from 0, must have a Lock row.
void RequireDifficulty(Validator& v, Subject row, std::string_view field, int diff_set);
// An age at which an immortal's offer can be taken: after birth, and not the one at which a period dies of old age.
void RequireOfferAge(Validator& v, Subject row, std::string_view field, int age);
// The ages at which an immortal reaches each of its stages.
void RequireImmortalAges(Validator& v, Subject row, std::string_view field, const std::vector<int>& ages);
// A text that is filled in at run time may use only {0} to {count - 1}, and no other brace.
void RequirePlaceholders(Validator& v, Subject row, std::string_view field, std::string_view text, int count);
// Every quality with a positive weight must have an item among the candidates.
void RequireDrawable(Validator& v, Subject row, std::string_view field, const std::vector<RewardWeight>& weights,
                     const std::function<bool(const item::ItemCfg&)>& is_candidate);
// The same with the candidates named by id, which are looked up rather than sought among all items.
void RequireDrawable(Validator& v, Subject row, std::string_view field, const std::vector<RewardWeight>& weights,
                     const std::vector<int>& candidates);

// The game sums the weights of one draw, and works shares out from the sum: it must fit an int.
void RequireWeightSum(Validator& v, Subject subject, std::string_view field, std::int64_t sum);
template <typename Rows, typename Weight>
void RequireWeightSum(Validator& v, Subject subject, std::string_view field, Rows&& rows, Weight weight) {
  std::int64_t sum = 0;
  for (const auto& row : rows) sum += std::invoke(weight, row);
  RequireWeightSum(v, subject, field, sum);
}

// Of a list of unlock conditions only the last counts, and an empty one never opens.
template <typename Condition>
void RequireOneCondition(Validator& v, Subject row, std::string_view field, const std::vector<Condition>& conditions) {
  v.Require(conditions.size() == 1, row, field, "needs exactly one condition");
}

template <typename Range, typename Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

}  // namespace cfg::pack
