/*
 * Checks how an event adds, removes and calls its handlers, and how handlers end with their
 * owners.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Counter : Owner {
  void Add(int amount) { total += amount; }
  void Tick() { ++total; }
  int total = 0;
};

TEST(EventTest, AHandlerIsRemovedByMakingItAgain) {
  Counter first;
  Counter second;
  Event<int> event;
  event.Add({&first, &Counter::Add});
  event.Add({&first, &Counter::Add});
  event.Add({&second, &Counter::Add});
  event.Add({&second, &Counter::Tick});
  // Takes away one of two equal handlers, so first still gets 10 once; second gets 10 from Add and
  // 1 from Tick, which takes no argument.
  EXPECT_TRUE(event.Remove({&first, &Counter::Add}));
  EXPECT_FALSE(event.Remove({&first, &Counter::Tick}));
  event.Invoke(10);
  EXPECT_EQ(first.total, 10);
  EXPECT_EQ(second.total, 11);
}

TEST(EventTest, ChangesDuringACallCountFromTheNext) {
  std::string calls;
  Event<> event;
  event.Add([&] { event.Set([&] { calls += "new "; }); });
  event.Add([&] { calls += "old "; });
  // This call goes on with the handlers it began with, so "old " still runs; the next finds only
  // the new one.
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, "old new ");
}

TEST(EventTest, AHandlerFallsSilentWithItsOwner) {
  Event<int> event;
  auto counter = std::make_unique<Counter>();
  event.Add({counter.get(), &Counter::Add});
  // A lambda has no owner of its own, so WatchLife ties it to one.
  event.Add({counter->WatchLife(), [] { ADD_FAILURE() << "outlived its owner"; }});
  counter.reset();
  event.Invoke(1);
  EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
}  // namespace Engine
