// The one HTTP client: http and https only, certificates verified, every request timed out, off the main thread.
//
//   const HttpResponse response = co_await Http::Get(url);
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/task.h"

namespace Engine {

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 20;
  int64_t maxResponseBytes = int64_t{64} << 20;
  Action<int64_t> onProgress;  // the bytes received so far, once a frame
};

struct HttpResponse {
  bool Succeeded() const { return error.empty(); }
  bool IsConnectionError() const { return status == 0; }

  int status = 0;  // 0 when no whole answer came
  std::string body;
  std::string error;  // empty exactly when the status is 2xx
};

namespace Http {

// Never throws for a failed request. Only a GET without headers follows redirects, so that credentials stay with the
// host they were meant for. On a stepped clock the next frame waits for the answer, so that runs repeat exactly.
Task<HttpResponse> Send(HttpRequest request);
Task<HttpResponse> Get(std::string url);

}  // namespace Http
}  // namespace Engine
