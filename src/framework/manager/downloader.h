// Queues of picture downloads. Each starts at most one download a frame, and only while it is under its limit.
#pragma once

#include <deque>

#include "engine/assets/texture.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

// Valid only during the onDone call.
class DownloadResult {
 public:
  explicit DownloadResult(const HttpResponse& usedRequest) : usedRequest_(usedRequest) {}

  const HttpResponse& GetUsedRequest() const { return usedRequest_; }
  // Null when the body is no picture.
  std::shared_ptr<const Texture> CreateTextureFromReceivedData() const { return Texture::FromBytes(usedRequest_.body); }

 private:
  const HttpResponse& usedRequest_;
};

struct DownloadRequest {
  std::string url;
  Action<const DownloadResult&> onDone;
  Action<> onError;
};

class AbstractDownloader : public Component {
 public:
  static constexpr int DEFAULT_MAX_CONCURRENT_REQUESTS = 20;

  void Enqueue(DownloadRequest request) { queuedRequests.push_back(std::move(request)); }

  int MaxConcurrentRequests = 0;  // 0 becomes the default when the downloader starts

 protected:
  // Takes the next request off the queue, which is not empty, and calls Download.
  virtual void DownloadLogic() = 0;
  Task<> Download(DownloadRequest request);

  std::deque<DownloadRequest> queuedRequests;

 private:
  void OnStart() override;
  Routine Dispatch();

  int executingCount_ = 0;
};

class FIFODownloader : public AbstractDownloader {
  void DownloadLogic() override;
};

class LIFODownloader : public AbstractDownloader {
  void DownloadLogic() override;
};

}  // namespace Tavix
