// Small services that every feature uses: the switches, weighted draws, and texts for attributes, numbers and times.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "config/core/quality.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "game/state/attributes/all_attrs_ctrl.h"
#include "storage/cloud/cloud_protocol.h"

namespace Engine {
class Image;
}

namespace Game::StaticHelper {

// --- The account

inline constexpr AuthSource authSource = kLocalAuthSource;
inline constexpr int userId = kLocalUserId;
std::string uid();

bool IsPay();
bool BmonthCard();
bool BFreeAD();

// --- The current life

inline constexpr int freeCharacterID = 1001;  // the immortal path
inline constexpr int ruleCharacterID = 1002;  // the demon path

bool IsMo();
// "Mo/name" or "Xian/name".
std::string CombineCharacterPath(std::string_view name);
// How many of the life's talents add one more when that attribute rises, or falls.
int ExtraAdd1ByTalentAttrPlus(AttrType type);
int ExtraAdd1ByTalentAttrMinus(AttrType type);

// --- Weighted draws

// An index into `weights`; 0 when nothing has weight.
int GetWeightRandomValue(std::span<const int> weights, RandomGenerator& rng);
// The same draw against a total that the caller keeps: -1 when the roll falls beyond the weights.
int GetWeightRandomValue(std::span<const int> weights, int total, RandomGenerator& rng);
// B for an empty list; the first entry's quality when nothing has weight.
cfg::TypeQuality RandomTypeQuality(std::span<const cfg::RewardWeight> weights, RandomGenerator& rng);
// For each entry, how many of the rolls of RandomTypeQuality choose it: the odds of one draw, whatever the weights
// hold. Empty for an empty list.
std::vector<int64_t> RandomTypeQualityOdds(std::span<const cfg::RewardWeight> weights);
// Raises the share of `target` by `addP` per cent of itself. The answer is in thousandths, unless nothing changes.
std::vector<cfg::RewardWeight> ChangeRewardWeight(std::span<const cfg::RewardWeight> weights, cfg::TypeQuality target,
                                                  int addP);
int GetItemQualityCount(std::span<const int> itemIds, cfg::TypeQuality quality);

// --- Attribute texts. A type without a row gives an empty text.

struct SortAttr {
  AttrType typeAttr{};
  int index = 0;
  int typeValue = 0;
};

std::string GetAttrNameByType(AttrType type);
std::string GetAttrKeyNameByType(AttrType type);
std::string GetAttrDescByType(AttrType type);
std::vector<const cfg::Role::AttrCfg*> AttrKeyListToAttrCfgList(std::span<const AttrType> types);
// The bonuses of an item of that Type, each scaled through `store`.
std::string GetAttrStr(AllAttrsCtrl::Bonuses bonuses, const AllAttrsCtrl& store, int itemType);

// --- Numbers and times

// "十二", "一百零五"
std::string NumberToChinese(int number);
// "9999", "1.23万", "12.3万"
std::string ToShowNumber(int value);
// The same, and "1.23亿" from a hundred million on.
std::string ToShowNumberYi(std::int64_t value);
// "01:02:03", "2天01:02:03"
std::string SecondsToCD(std::int64_t seconds, std::string_view suffix = {});
// "02:03", "01:02:03"
std::string ToTimeFormat(double seconds, std::string_view suffix = {});
std::string GetColorByAchieve(cfg::TypeQuality quality);

// --- The screen

void PlayClickSound();
// Opens the view that swallows taps, or closes it ten frames from now.
Task<> ShowBlock(bool show, bool canAutoHide = true);
// `name` is "Atlas/Sprite".
void SetIconSprite(Handle<Image> image, std::string name);
// Completes once the backend can be reached; until then the player is told.
Task<> checkNetCan();

}  // namespace Game::StaticHelper
