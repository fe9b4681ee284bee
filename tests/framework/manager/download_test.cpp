/*
 * Checks the download queues and the public address request against a local HTTP server that the
 * fixture owns. Tests register replies by path, enqueue requests and then advance the engine,
 * during which the callbacks run. Results are read after enough steps have passed, since enqueuing
 * does not wait for a reply.
 */
#include "framework/manager/download_manager.h"
#include "framework/utils/net_util.h"
#include "framework/utils/security/base64.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Tavix {
namespace {

class DownloadTest : public EngineTest {
 protected:
  std::string DownloadThree(Handle<AbstractDownloader> downloader) {
    std::string order;
    // With one request at a time the replies arrive in the order in which the queue starts them,
    // which makes that order visible in the string.
    downloader->MaxConcurrentRequests = 1;
    for (const std::string name : {"A", "B", "C"}) {
      server.Serve("/" + name, {.body = name});
      downloader->Enqueue(
          {server.Url("/" + name), [&](const DownloadResult& result) { order += result.GetUsedRequest().body; }});
    }
    // All three are enqueued before the engine advances, so the LIFO queue can start with C. The
    // callbacks write to a local string and have to finish within these steps, before the function
    // returns.
    StepSeconds(4);
    return order;
  }

  LoopbackServer server;
};

TEST_F(DownloadTest, EachQueueKeepsItsOrder) {
  EXPECT_EQ(DownloadThree(DownloadManager::Instance()->FIFODownloader()), "ABC");
  EXPECT_EQ(DownloadThree(DownloadManager::Instance()->LIFODownloader()), "CBA");
}

TEST_F(DownloadTest, GoesOnAfterFailuresAndDecodesAPicture) {
  server.Serve(
      "/dot.png",
      {.body = Base64::Decode(
           "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==")});
  int errors = 0;
  std::shared_ptr<const Texture> texture;
  const auto downloader = DownloadManager::Instance()->FIFODownloader();
  // The missing page and the file address each call the error callback, and the picture behind
  // them in the queue is still fetched.
  for (const std::string& url : {server.Url("/missing"), std::string("file:///etc/passwd"), server.Url("/dot.png")}) {
    downloader->Enqueue({url, [&](const DownloadResult& result) { texture = result.CreateTextureFromReceivedData(); },
                         [&] { ++errors; }});
  }
  StepSeconds(1);
  // Requests may overlap here, as the limit is 20, so the test counts the errors and does not rely
  // on their order.
  EXPECT_EQ(errors, 2);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 1);
  EXPECT_EQ(downloader->MaxConcurrentRequests, 20);
}

TEST_F(DownloadTest, ThePublicAddressIsTheBodyOrTheRequestsError) {
  server.Serve("/", {.body = "203.0.113.7\n"});
  const auto address = NetUtil::GetPublicIP(server.Url("/"));
  const auto failed = NetUtil::GetPublicIP(server.Url("/missing"));
  Step(3);
  // The body is handed over unchanged, including its line break.
  EXPECT_EQ(address.Result(), "203.0.113.7\n");
  // The failure is kept in the result and thrown when it is read, not when the request is made or
  // during Step.
  EXPECT_THROW(failed.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Tavix
