// The requests and answers of the backend's functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Tavix {

namespace ErrorCode {
inline constexpr int Success = 0;
inline constexpr int ClientException = -3;
}  // namespace ErrorCode

// A failed call is never thrown: it answers with a code, a message and default fields.
struct ResponseBase {
  int errorCode = ErrorCode::Success;
  std::string errorMessage;

  MORVATH_FIELDS(errorCode, errorMessage)
};

enum class AuthSource { Visitor, WeChat, QQ, WeChatMiniGame, ByteDanceMiniGame, QQMiniGame, TapTap, Quick };

// The one account of a device. It counts as bound, since no login could bind it.
inline constexpr int kLocalUserId = 1;
inline constexpr AuthSource kLocalAuthSource = AuthSource::Quick;

struct QueryUserReq {
  int userId = 0;

  MORVATH_FIELDS(userId)
};

struct QueryUserResp : ResponseBase {
  bool freezing = false;
  AuthSource authSource = AuthSource::Visitor;
  std::string authId;
  std::string unionId;
  std::string channel;

  MORVATH_FIELDS(errorCode, errorMessage, freezing, authSource, authId, unionId, channel)
};

struct GetNoticeReq {
  std::string channel;

  MORVATH_FIELDS(channel)
};

struct NoticeInfo {
  std::string title;
  std::string content;

  MORVATH_FIELDS(title, content)
};

struct GetNoticeResp : ResponseBase {
  std::optional<NoticeInfo> info;

  MORVATH_FIELDS(errorCode, errorMessage, info)
};

// Both times are unix seconds, and both are included.
struct QueryTotalRechargeReq {
  int userId = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;

  MORVATH_FIELDS(userId, startTime, endTime)
};

struct QueryTotalRechargeResp : ResponseBase {
  std::int64_t amount = 0;  // cents

  MORVATH_FIELDS(errorCode, errorMessage, amount)
};

// An item with a count, as orders carry it.
struct RewardsInfo {
  int itemId = 0;
  std::int64_t itemCount = 0;

  // To and from "10008,60|10009,1". Text of another form throws FormatError.
  static std::string ListToString(const std::vector<RewardsInfo>& list);
  static std::vector<RewardsInfo> StringToList(std::string_view text);

  MORVATH_FIELDS(itemId, itemCount)
  bool operator==(const RewardsInfo&) const = default;
};

}  // namespace Tavix
