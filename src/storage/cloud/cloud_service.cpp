/*
 * Turns typed requests into JSON text, gets an answer from the local backend or over HTTP, and
 * reads it back as the answer's record. The typed functions go through Call, which relies on
 * CallFunc to choose the backend by whether its url is empty. A failed call comes back as an
 * answer too, so callers look at errorCode instead of catching.
 */
#include "storage/cloud/cloud_service.h"

#include "engine/core/global.h"
#include "engine/net/http.h"
#include "storage/cloud/local_backend.h"

namespace Tavix {
namespace {

bool IsLocal() {
  return Global<BackendSettings>().url.empty();
}

HttpRequest RequestTo(std::string_view path) {
  const BackendSettings& backend = Global<BackendSettings>();
  std::string_view base = backend.url;
  // One final slash is dropped, so "base/" and "base" both give "base/1.1/date".
  if (base.ends_with('/')) base.remove_suffix(1);
  return {.url = fmt::format("{}/1.1/{}", base, path), .headers = {backend.headers.begin(), backend.headers.end()}};
}

Task<std::string> Post(std::string functionName, std::string json) {
  JsonValue body;
  // The request travels as a text inside the body, so its quotes are escaped: {"userId":1} becomes
  // {"jsonString":"{\"userId\":1}"}.
  body.Set("jsonString", JsonValue(std::move(json)));
  HttpRequest request = RequestTo("functions/" + functionName);
  request.method = "POST";
  request.headers.emplace_back("Content-Type", "application/json");
  request.body = body.Dump();

  const HttpResponse response = co_await Http::Send(std::move(request));
  if (!response.Succeeded()) throw std::runtime_error(response.error);
  const JsonValue answer = JsonValue::Parse(response.body);
  const JsonValue* result = answer.Find("result");
  if (!result) throw JsonError("the answer has no result");
  // The result may be an object or a text that itself holds JSON; either way the caller gets JSON
  // text.
  co_return result->IsObject() ? result->Dump() : result->AsString();
}

ResponseBase Failure(std::string_view functionName, const std::exception& error) {
  Log::Warning("The backend call {} failed: {}", functionName, error.what());
  return {ErrorCode::ClientException, error.what()};
}

template <class Answer, class Request>
Task<Answer> Call(std::string functionName, Request request) {
  const std::string text = co_await TapTapService::CallFunc(functionName, ToJsonText(request));
  try {
    // A failure from CallFunc decodes here as well: it has only the code and message, and the
    // missing fields keep their defaults.
    co_return FromJsonText<Answer>(text);
  } catch (const JsonError& error) {
    co_return Answer{Failure(functionName, error)};
  }
}

}  // namespace

Task<std::string> TapTapService::CallFunc(std::string functionName, std::string json) {
  try {
    if (IsLocal()) co_return Global<LocalBackend>().Call(functionName, json);
    // Awaited inside the try, so what Post throws becomes an answer.
    co_return co_await Post(functionName, std::move(json));
  } catch (const std::exception& error) {
    co_return ToJsonText(Failure(functionName, error));
  }
}

Task<bool> CloudService::IsReachable() {
  if (IsLocal()) co_return true;
  // An HTTP error status still counts as reachable.
  co_return !(co_await Http::Send(RequestTo("date"))).IsConnectionError();
}

Task<QueryUserResp> CloudService::QueryUser(QueryUserReq request) {
  return Call<QueryUserResp>("QueryUser", request);
}

Task<GetNoticeResp> CloudService::GetNotice(std::string channel) {
  return Call<GetNoticeResp>("GetNotice", GetNoticeReq{std::move(channel)});
}

Task<QueryTotalRechargeResp> CloudService::QueryTotalRecharge(QueryTotalRechargeReq request) {
  return Call<QueryTotalRechargeResp>("QueryTotalRecharge", request);
}

}  // namespace Tavix
