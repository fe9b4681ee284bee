/*
 * Runs a download queue. Dispatch loops from the start on and, while there is room, lets the
 * subclass choose a request in DownloadLogic, which passes it to Download. Download keeps the
 * count of running requests that Dispatch checks.
 */
#include "framework/manager/downloader.h"

#include "engine/core/wait.h"

namespace Tavix {

void AbstractDownloader::OnStart() {
  if (MaxConcurrentRequests == 0) MaxConcurrentRequests = DEFAULT_MAX_CONCURRENT_REQUESTS;
  StartCoroutine(Dispatch());
}

Routine AbstractDownloader::Dispatch() {
  constexpr double kSecondsWhenFull = 1;
  while (true) {
    // A full downloader looks again only after a second, so a freed place may stay empty that
    // long.
    if (executingCount_ >= MaxConcurrentRequests) {
      co_await WaitForSeconds(kSecondsWhenFull, Clock::Real);
      continue;
    }
    if (!queuedRequests.empty()) DownloadLogic();
    co_await WaitForNextFrame();
  }
}

Task<> AbstractDownloader::Download(DownloadRequest request) {
  ++executingCount_;
  const HttpResponse response = co_await Http::Get(request.url);
  // Before the callbacks, so that one which throws does not keep the place.
  --executingCount_;
  if (response.Succeeded()) {
    // The result refers to the response in this coroutine, so a callback must copy what it wants
    // to keep.
    request.onDone(DownloadResult(response));
  } else {
    request.onError();
  }
}

void FIFODownloader::DownloadLogic() {
  DownloadRequest request = std::move(queuedRequests.front());
  queuedRequests.pop_front();
  Download(std::move(request));
}

void LIFODownloader::DownloadLogic() {
  DownloadRequest request = std::move(queuedRequests.back());
  queuedRequests.pop_back();
  Download(std::move(request));
}

}  // namespace Tavix
