/*
 * Drives CloudService against the local backend and against a loopback HTTP server, chosen by the
 * global BackendSettings. Calls return tasks, which Await finishes by stepping engine frames.
 * Failures are expected as ordinary answers with an error code, not as exceptions.
 */
#include "storage/cloud/cloud_service.h"

#include <gmock/gmock.h>

#include "engine/core/global.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Tavix {
namespace {

class CloudServiceTest : public EngineTest {
 protected:
  template <class T>
  T Await(Task<T> task) {
    for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) Step();
    return task.Result();
  }
};

TEST_F(CloudServiceTest, TheLocalBackendAnswersAtOnce) {
  // Result is taken without a single Step, so the local task must already be done on return.
  EXPECT_TRUE(CloudService::IsReachable().Result());
  EXPECT_NE(CloudService::QueryUser({kLocalUserId}).Result().authSource, AuthSource::Visitor);
  EXPECT_THAT(TapTapService::CallFunc("Nonesuch", "{}").Result(), testing::HasSubstr(R"("errorCode":-3)"));
}

TEST_F(CloudServiceTest, ABackendWithAnAddressIsPostedTo) {
  LoopbackServer server;
  // The result is a string that itself holds JSON, so the answer is decoded twice; the request
  // wraps its arguments likewise in jsonString.
  server.Serve("/1.1/functions/GetNotice", {R"({"result":"{\"errorCode\":0,\"info\":{\"title\":\"早\"}}"})"});
  Global<BackendSettings>() = {server.Url("/"), {{"X-App", "morvath"}}};
  EXPECT_EQ(Await(CloudService::GetNotice("desktop")).info.value().title, "早");
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, R"({"jsonString":"{\"channel\":\"desktop\"}"})");
  EXPECT_THAT(request.headers, testing::HasSubstr("X-App: morvath"));
}

TEST_F(CloudServiceTest, EveryFailureBecomesAnAnswerWithDefaultFields) {
  {
    LoopbackServer server;
    Global<BackendSettings>().url = server.Url();
    // In turn: an error status, a body that is no JSON, an object without a result, and a result
    // whose text is no JSON.
    const LoopbackServer::Reply replies[] = {{"{}", 500}, {"<html>"}, {"{}"}, {R"({"result":"<html>"})"}};
    for (const auto& reply : replies) {
      server.Serve("/1.1/functions/QueryUser", reply);
      const QueryUserResp answer = Await(CloudService::QueryUser({}));
      EXPECT_EQ(answer.errorCode, ErrorCode::ClientException) << reply.body;
      EXPECT_EQ(answer.authSource, AuthSource::Visitor);
    }
    EXPECT_TRUE(Await(CloudService::IsReachable()));
  }
  // The settings still name the server that ended with the block above, so nothing answers there.
  EXPECT_FALSE(Await(CloudService::IsReachable()));
}

}  // namespace
}  // namespace Tavix
