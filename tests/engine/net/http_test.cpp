/*
 * Runs real requests against a server on the same machine and checks what arrives there and what
 * comes back. A test first tells the server what to serve at a path, then sends a request and
 * waits for it with Finish.
 */
#include "engine/net/http.h"

#include "support/asset_test.h"
#include "support/loopback_server.h"

namespace Engine {
namespace {

class HttpTest : public AssetTest {
 protected:
  LoopbackServer server;
};

TEST_F(HttpTest, PostsItsBodyAndHeaders) {
  server.Serve("/call", {.body = "answer"});
  // The length is given because a plain C string would end at the zero byte, which must arrive
  // like any other.
  const std::string body("a\0b", 3);
  const HttpResponse response = Finish(Http::Send({server.Url("/call"), "POST", {{"X-Key", "7"}}, body}));
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.body, "answer");
  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, body);
  EXPECT_THAT(request.headers, testing::HasSubstr("X-Key: 7\r\n"));
}

TEST_F(HttpTest, FollowsRedirectsOnlyWithoutCredentials) {
  server.Serve("/old", {.status = 302, .headers = "Location: /new\r\n"});
  server.Serve("/new", {.body = "here"});
  EXPECT_EQ(Finish(Http::Get(server.Url("/old"))).body, "here");
  // With a header of its own the request is not sent on to the new address; the caller gets the
  // 302 itself.
  EXPECT_EQ(Finish(Http::Send({.url = server.Url("/old"), .headers = {{"X-Key", "7"}}})).status, 302);
}

TEST_F(HttpTest, EveryFailureHasAnErrorText) {
  server.Serve("/hang", {.hang = true});
  server.Serve("/long", {.body = "0123456789"});
  server.Serve("/file", {.status = 302, .headers = "Location: file:///etc/passwd\r\n"});
  // Status 0 stands for a request that ended without a usable response: out of time, ten bytes
  // where nine are allowed, a line break within a header, or an address that is not HTTP, given
  // directly or by redirect.
  const std::pair<HttpRequest, int> cases[] = {
      {{.url = server.Url("/absent")}, 404},
      {{.url = server.Url("/hang"), .timeoutSeconds = 0.05}, 0},
      {{.url = server.Url("/long"), .maxResponseBytes = 9}, 0},
      {{.url = server.Url("/long"), .headers = {{"X-Key", "7\r\nX-Other: 8"}}}, 0},
      {{.url = server.Url("/file")}, 0},
      {{.url = "file:///etc/passwd"}, 0},
  };
  for (const auto& [request, status] : cases) {
    const HttpResponse response = Finish(Http::Send(request));
    EXPECT_FALSE(response.Succeeded()) << request.url;
    EXPECT_EQ(response.status, status) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(HttpTest, EndingTheRunAbortsARequestInFlight) {
  server.Serve("/hang", {.hang = true});
  // The timeout is far longer than the test, so only the restart can finish this request.
  const auto request = Http::Send({.url = server.Url("/hang"), .timeoutSeconds = 100000});
  RestartEngine();
  EXPECT_TRUE(request.IsDone());
}

}  // namespace
}  // namespace Engine
