// Holds the two shared download queues: oldest request first, and newest first.
#pragma once

#include "framework/manager/downloader.h"
#include "framework/singleton/component_singleton.h"

namespace Tavix {

class DownloadManager : public ComponentSingleton<DownloadManager> {
 public:
  using Request = DownloadRequest;
  using Result = DownloadResult;

  Handle<AbstractDownloader> FIFODownloader() { return GetObject().GetOrAddComponent<Tavix::FIFODownloader>(); }
  Handle<AbstractDownloader> LIFODownloader() { return GetObject().GetOrAddComponent<Tavix::LIFODownloader>(); }
};

}  // namespace Tavix
