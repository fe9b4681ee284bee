/*
 * Answers the backend's functions on the device. The constructor registers handlers by name, and
 * Call finds one and passes it the JSON text. Serve wraps each handler with the decoding and
 * encoding, so the functions here deal in records alone.
 */
#include "storage/cloud/local_backend.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/core/read_value.h"
#include "storage/cloud/cloud_protocol.h"

namespace Tavix {
namespace {

QueryUserResp AnswerUser(const QueryUserReq&) {
  // Fields not named keep their defaults, so errorCode stays Success.
  return {.authSource = kLocalAuthSource};
}

GetNoticeResp AnswerNotice(const GetNoticeReq&) {
  const Handle<TextAsset> notice = Assets::Get<TextAsset>("Notice");
  // Without the asset the call still succeeds, with no info.
  return {.info = notice ? std::optional(ReadAs<NoticeInfo>(notice->ParseYaml())) : std::nullopt};
}

}  // namespace

LocalBackend::LocalBackend() {
  Serve<QueryUserReq>("QueryUser", &AnswerUser);
  Serve<GetNoticeReq>("GetNotice", &AnswerNotice);
  // Push cards are read from the tables, so there is nothing to keep.
  Serve<JsonValue>("CreateOrUpdatePushCardCfgData", [](const JsonValue&) { return ResponseBase(); });
}

std::string LocalBackend::Call(const std::string& functionName, const std::string& json) const {
  const auto function = functions_.find(functionName);
  if (function == functions_.end()) throw std::invalid_argument("The local backend has no function " + functionName);
  return function->second(json);
}

}  // namespace Tavix
