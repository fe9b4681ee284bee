/*
 * Starts and stops a cron runner and checks its events and what becomes of a handler that does not
 * return. Triggers are handled on another thread, so the tests wait for them on promises. A
 * promise can be set only once, so a second trigger would be an error.
 */
#include "framework/cron/cron_object.h"

#include <future>

#include "support/engine_test.h"

namespace Tavix {
namespace {

using namespace std::chrono_literals;
using CronObjectTest = EngineTest;

std::shared_ptr<CronObject> RunnerOf(const char* expression) {
  const auto context = std::make_shared<CronObjectDataContext>();
  context->Object = 1;
  EXPECT_THROW(CronObject::Create(context), std::invalid_argument);
  // February has no 31st, so the runner has to go by the second schedule.
  context->CronSchedules = {CronSchedule::Parse("0 0 0 31 2 *"), CronSchedule::Parse(expression)};
  return CronObject::Create(context);
}

TEST_F(CronObjectTest, CatchesUpOnceThenWaitsAndCanStartAgain) {
  const auto runner = RunnerOf("0 0 0 29 2 0");
  std::promise<std::thread::id> triggered;
  std::string events;
  runner->OnCronTrigger.Add([&] { triggered.set_value(std::this_thread::get_id()); });
  runner->OnStarted.Add([&] { events += "started "; });
  runner->OnStopped.Add([&] { events += "stopped "; });
  runner->OnThreadAbort.Add([&] { events += "aborted "; });

  EXPECT_FALSE(runner->Stop());
  EXPECT_TRUE(runner->Start());
  EXPECT_FALSE(runner->Start());
  // Waiting here keeps Stop from coming before the trigger. A 29 February on a Sunday is years
  // apart, so this is the first start catching up.
  EXPECT_NE(triggered.get_future().get(), std::this_thread::get_id());
  EXPECT_TRUE(runner->Stop());
  EXPECT_GT(runner->LastTrigger().Year(), 2000);
  EXPECT_TRUE(runner->Start() && runner->Stop());
  EXPECT_EQ(events, "started stopped started stopped ");
}

TEST_F(CronObjectTest, LeavesAStuckHandlerBehindWithItsRunnerAlive) {
  struct Steps {
    std::promise<void> entered, released;
    std::promise<size_t> idLength;
  };
  const auto steps = std::make_shared<Steps>();
  auto runner = RunnerOf("* * * * * *");
  // The handler shares ownership of the steps, since it can outlast the test's own pointer.
  runner->OnCronTrigger.Add([steps](CronObject& self) {
    steps->entered.set_value();
    steps->released.get_future().wait();
    steps->idLength.set_value(self.Id().size());
  });
  bool aborted = false;
  runner->OnThreadAbort.Add([&] { aborted = true; });

  runner->Start();
  steps->entered.get_future().wait();
  // Stop gives up after 1 ms, reports the abort and still returns true.
  EXPECT_TRUE(runner->Stop(1ms));
  EXPECT_TRUE(aborted);
  runner.reset();
  // The test has let go of the runner, yet the handler is about to read its Id.
  steps->released.set_value();
  EXPECT_EQ(steps->idLength.get_future().get(), 36U);
}

}  // namespace
}  // namespace Tavix
