/*
 * Reads the server's switches and the current life for other features, and makes the weighted
 * draws. Both forms of GetWeightRandomValue, and through them RandomTypeQuality, end in DrawIndex,
 * which turns one roll into an index. RandomTypeQualityOdds works out the same rule without
 * rolling, so the two must change together. The generator comes from the caller, who thereby
 * decides whether a draw can be repeated.
 */
#include "game/state/static_helper.h"

#include <algorithm>

#include "config/config_manager.h"
#include "engine/core/random.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "platform/server_switches.h"

namespace Game::StaticHelper {
namespace {

using cfg::RewardWeight;

constexpr float kThousandths = 1000;

int CountTalents(AttrType cfg::TalentDefine::* field, AttrType type) {
  // Without this, asking for NU would count the talents whose field holds NU.
  if (type == AttrType::NU) return 0;
  return static_cast<int>(std::ranges::count_if(CurrentLife().listTalent, [&](int id) {
    const cfg::TalentDefine* talent = ConfigManager::Tables().Talent.GetOrDefault(id);
    return talent && talent->*field == type;
  }));
}

std::vector<int> ValuesOf(std::span<const RewardWeight> weights) {
  std::vector<int> values;
  for (const RewardWeight& weight : weights) values.push_back(weight.Value);
  return values;
}

// In 64 bits, so weights that together pass the limit of an int keep their shares.
std::int64_t Total(std::span<const int> weights) {
  // The type of the starting value sets the type of the sum; a plain 0 would add in int.
  return std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
}

}  // namespace

std::string uid() {
  return std::to_string(userId);
}

bool IsPay() {
  return Global<ServerSwitches>().pay;
}

bool BmonthCard() {
  return Global<ServerSwitches>().monthCard;
}

bool BFreeAD() {
  return Global<ServerSwitches>().freeAd;
}

bool IsMo() {
  return UserDataManager::Instance().idCharacter == ruleCharacterID;
}

std::string CombineCharacterPath(std::string_view name) {
  return fmt::format("{}/{}", IsMo() ? "Mo" : "Xian", name);
}

int ExtraAdd1ByTalentAttrPlus(AttrType type) {
  return CountTalents(&cfg::TalentDefine::AddValueByPlusAttr, type);
}

int ExtraAdd1ByTalentAttrMinus(AttrType type) {
  return CountTalents(&cfg::TalentDefine::AddValueByMinusAttr, type);
}

namespace {

// With weights 10, 30 and 60 and a total of 100, rolls 0 to 9 give index 0, 10 to 39 give 1 and 40
// to 99 give 2. Against a total of 120, rolls 100 to 119 pass the last sum and give -1. A total of
// 0 or less takes no number from the generator and uses roll 0.
int DrawIndex(std::span<const int> weights, std::int64_t total, RandomGenerator& rng) {
  const std::int64_t roll = total > 0 ? static_cast<std::int64_t>(rng.Next() % static_cast<std::uint64_t>(total)) : 0;
  std::int64_t reached = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    reached += weights[i];
    if (roll < reached) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int GetWeightRandomValue(std::span<const int> weights, RandomGenerator& rng) {
  // Turns the -1 of a failed draw into 0, even for an empty list, so a caller must check for
  // emptiness before it indexes with the answer.
  return std::max(DrawIndex(weights, Total(weights), rng), 0);
}

int GetWeightRandomValue(std::span<const int> weights, int total, RandomGenerator& rng) {
  return DrawIndex(weights, total, rng);
}

cfg::TypeQuality RandomTypeQuality(std::span<const RewardWeight> weights, RandomGenerator& rng) {
  return weights.empty() ? cfg::TypeQuality::B : weights[GetWeightRandomValue(ValuesOf(weights), rng)].Type;
}

std::vector<int64_t> RandomTypeQualityOdds(std::span<const RewardWeight> weights) {
  std::vector<int64_t> odds(weights.size(), 0);
  if (weights.empty()) return odds;
  const std::int64_t total = Total(ValuesOf(weights));
  if (total <= 0) {
    // The one roll there is, 0, goes to the first entry that reaches past it.
    int64_t reached = 0;
    const auto past = std::ranges::find_if(weights, [&](const RewardWeight& w) { return (reached += w.Value) > 0; });
    // For weights 0 and 0 no sum passes 0, so the single roll counts for the first entry, as in
    // the draw.
    odds[past == weights.end() ? 0 : past - weights.begin()] = 1;
    return odds;
  }
  // A roll goes to the first entry whose running sum lies above it, and a roll that none does to the first entry.
  int64_t reached = 0;
  int64_t covered = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    reached += weights[i].Value;
    // A negative weight makes the running sum fall back, and rolls already covered stay with the
    // earlier entry. Weights 5, -3 and 4 total 6 and have sums 5, 2 and 6, which gives odds of 5,
    // 0 and 1.
    const int64_t upTo = std::clamp<int64_t>(reached, 0, total);
    if (upTo > covered) odds[i] = upTo - std::exchange(covered, upTo);
  }
  odds[0] += total - covered;
  return odds;
}

// Weights 25, 25 and 50 with the first raised by 100 per cent: its share goes from 0.25 to 0.5, so
// it becomes 500, and the others split the remaining half by their old proportions into 167 and
// 334. Each is rounded up, so the sum can pass 1000, here 1001; take the total from the list.
std::vector<RewardWeight> ChangeRewardWeight(std::span<const RewardWeight> weights, cfg::TypeQuality target, int addP) {
  std::vector<RewardWeight> changed(weights.begin(), weights.end());
  const auto raised = std::ranges::find(weights, target, &RewardWeight::Type);
  // These cases return the weights in their old scale.
  if (addP == 0 || raised == weights.end() || raised->Value <= 0) return changed;

  const auto sum = static_cast<float>(Total(ValuesOf(weights)));
  const auto own = static_cast<float>(raised->Value);
  const float share = std::min(1.0F, (static_cast<float>(addP) / 100 + 1) * own / sum);
  for (auto& [quality, value] : changed) {
    if (quality == target) {
      value = CeilToInt(share * kThousandths);
    } else {
      // When the target holds all the weight there is nothing to split, and the division would be
      // by 0.
      value = sum - own < 1 ? 0 : CeilToInt((1 - share) * static_cast<float>(value) / (sum - own) * kThousandths);
    }
  }
  return changed;
}

int GetItemQualityCount(std::span<const int> itemIds, cfg::TypeQuality quality) {
  return static_cast<int>(std::ranges::count_if(itemIds, [quality](int id) {
    const cfg::item::ItemCfg* row = ItemHelper::GetItemCfg(id);
    // An id without an item row is not counted.
    return row && row->Quality == quality;
  }));
}

}  // namespace Game::StaticHelper
