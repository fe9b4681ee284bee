/*
 * Turns one row of the push-card table into a request, calls a cloud function with it and parses
 * the answer. The rewards travel as JSON inside JSON: they are encoded to text first, and that
 * text becomes a plain string field of the request.
 */
#include "game/mall/push/push_card_system.h"

#include "storage/cloud/cloud_service.h"
#include "storage/json/json_codec.h"

namespace Game {
namespace {

struct PushCardServerRewardData {
  int reward_index = 0;
  std::vector<int> reward_count;

  MORVATH_FIELDS(reward_index, reward_count)
};

struct PushCardServerData {
  std::vector<PushCardServerRewardData> RewardDataList;

  MORVATH_FIELDS(RewardDataList)
};

struct PushCardCfgReq {
  int id = 0;
  cfg::PushCardType type{};
  int cardId = 0;
  std::string rewardDataList;  // the JSON text of a PushCardServerData, or of null
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;

  MORVATH_FIELDS(id, type, cardId, rewardDataList, startTime, endTime)
};

// The rewards keep the order of the row. An empty list gives no object at all, which is encoded
// differently from an object whose list is empty.
std::optional<PushCardServerData> PushCardDataListToServerData(const std::vector<cfg::PushCardData>& rewards) {
  if (rewards.empty()) return std::nullopt;
  PushCardServerData data;
  for (const auto& reward : rewards) data.RewardDataList.push_back({reward.RewardIndex, reward.RewardCountList});
  return data;
}

}  // namespace

// The row is taken by value, so the coroutine holds its own copy and does not depend on how long
// the caller's row lives.
Task<ResponseBase> PushCardSystem::CreateOrUpdatePushCardCfgData(cfg::PushCardCfg card) {
  const PushCardCfgReq request{.id = card.Id,
                               .type = card.Type,
                               .cardId = card.CardId,
                               .rewardDataList = ToJsonText(PushCardDataListToServerData(card.PushCardDataList)),
                               .startTime = card.StartTime,
                               .endTime = card.EndTime};
  const std::string answer = co_await TapTapService::CallFunc("CreateOrUpdatePushCardCfgData", ToJsonText(request));
  co_return FromJsonText<ResponseBase>(answer);
}

}  // namespace Game
