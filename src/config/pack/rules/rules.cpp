/*
 * Runs every feature's checks over one Validator, and holds the helpers that those checks share. A
 * helper takes the row and field to blame, so that a report points at the caller's data and not at
 * the helper. The two forms of RequireDrawable differ only in how they collect the qualities on
 * offer, and leave the verdict to RequireQualities.
 */
#include "config/pack/rules/rules.h"

#include <limits>
#include <set>

#include "config/schema.h"

namespace cfg::pack {

void CheckAll(Validator& v) {
  // A check declared in the header runs only if it is listed here or called by one that is.
  for (const auto check : {CheckLinks, CheckValues, CheckItems, CheckSouls, CheckLifeRun, CheckPlots, CheckPlotRules,
                           CheckStories, CheckTalents, CheckCompanions, CheckHub, CheckModes, CheckMall, CheckDraws,
                           CheckProgression, CheckGuide, CheckEconomy, CheckAnimations}) {
    check(v);
  }
}

void RequireDifficulty(Validator& v, Subject row, std::string_view field, int diff_set) {
  v.Require(v.tables.Lock.FindBy(&LockCfg::DiffSet, diff_set), row, field, "no Lock row has DiffSet {}", diff_set);
}

void RequireOfferAge(Validator& v, Subject row, std::string_view field, int age) {
  // If a period has a Life of 60, age 61 is refused while 60 is allowed.
  v.Require(age > 0 && !v.tables.Period.FindBy(&PeriodDefine::Life, age - 1), row, field,
            "{} must be above 0, and no period's Life + 1", age);
}

void RequireImmortalAges(Validator& v, Subject row, std::string_view field, const std::vector<int>& ages) {
  constexpr std::size_t kStages = 9;
  // Looks for a neighbour that is not larger, so equal ages fail too: 10, 20, 20 is not rising.
  const bool rising = std::ranges::adjacent_find(ages, std::greater_equal{}) == ages.end();
  v.Require(ages.size() == kStages && rising, row, field, "needs {} rising ages", kStages);
  for (const int age : ages) RequireOfferAge(v, row, field, age);
}

void RequirePlaceholders(Validator& v, Subject row, std::string_view field, std::string_view text, int count) {
  // A known mark is three characters wide, so the search resumes right after it. It stops at the
  // first bad brace, whose width is unknown.
  for (auto at = text.find_first_of("{}"); at != text.npos; at = text.find_first_of("{}", at + 3)) {
    const std::string_view mark = text.substr(at, 3);
    // The size is tested before the characters are read, because substr returns less near the end
    // of the text. The index is a single digit, so count must not exceed 10.
    const bool known = mark.size() == 3 && mark[0] == '{' && mark[1] >= '0' && mark[1] < '0' + count && mark[2] == '}';
    if (!v.Require(known, row, field, "has a brace that is not one of its {} placeholder(s)", count)) return;
  }
}

void RequireWeightSum(Validator& v, Subject subject, std::string_view field, std::int64_t sum) {
  // The sum is kept in 64 bits so that a total too large for an int can still be measured and
  // reported.
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  v.Require(sum <= kMost, subject, field, "its weights add up to {}, above {}", sum, kMost);
}

namespace {

void RequireQualities(Validator& v, Subject row, std::string_view field, const std::vector<RewardWeight>& weights,
                      const std::set<TypeQuality>& held) {
  for (const RewardWeight& weight : weights) {
    v.Require(weight.Value <= 0 || held.contains(weight.Type), row, field,
              "can draw quality {}, of which there is no item to give", EnumText(weight.Type));
  }
}

}  // namespace

void RequireDrawable(Validator& v, Subject row, std::string_view field, const std::vector<RewardWeight>& weights,
                     const std::function<bool(const item::ItemCfg&)>& is_candidate) {
  // Without a positive weight nothing can be reported, so the walk over all items is skipped.
  if (std::ranges::none_of(weights, [](const RewardWeight& weight) { return weight.Value > 0; })) return;
  std::set<TypeQuality> held;
  for (const item::ItemCfg& item : v.tables.Item) {
    if (is_candidate(item)) held.insert(item.Quality);
  }
  RequireQualities(v, row, field, weights, held);
}

void RequireDrawable(Validator& v, Subject row, std::string_view field, const std::vector<RewardWeight>& weights,
                     const std::vector<int>& candidates) {
  std::set<TypeQuality> held;
  for (const int id : candidates) {
    // An id without an item adds no quality and is not reported here.
    if (const item::ItemCfg* item = v.tables.Item.GetOrDefault(id)) held.insert(item->Quality);
  }
  RequireQualities(v, row, field, weights, held);
}

}  // namespace cfg::pack
