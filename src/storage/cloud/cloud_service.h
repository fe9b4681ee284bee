// Calls to the backend: the one whose address is set, or else the local one.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/task.h"
#include "framework/namespace.h"
#include "storage/cloud/cloud_protocol.h"

namespace Tavix {

// The run's one is Global<BackendSettings>().
struct BackendSettings {
  std::string url;
  OrderedMap<std::string, std::string> headers;  // sent with every call; they may hold keys, so they are never logged

  MORVATH_FIELDS(url, headers)
};

namespace TapTapService {

// The answer's JSON text. A failure is logged as a warning and comes back as a ResponseBase.
Task<std::string> CallFunc(std::string functionName, std::string json);

}  // namespace TapTapService

namespace CloudService {

Task<bool> IsReachable();
Task<QueryUserResp> QueryUser(QueryUserReq request);
Task<GetNoticeResp> GetNotice(std::string channel);
Task<QueryTotalRechargeResp> QueryTotalRecharge(QueryTotalRechargeReq request);

}  // namespace CloudService
}  // namespace Tavix
