#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace skyhop {
namespace {

TEST(EventTest, StartsWithOneHandlerThatDoesNothing) {
  Event<int> event;
  EXPECT_EQ(event.HandlerCount(), 1U);
  event.Raise(3);  // nothing to see, nothing to crash
}

TEST(EventTest, HandlersAddedOrRemovedWhileRaisingTakeEffectFromTheNextRaise) {
  Event<int> event;
  std::vector<std::string> calls;
  Event<int>::Token second = 0;
  Event<int>::Token first = 0;
  first = event.Add([&](int) {
    calls.emplace_back("first");
    event.Remove(first);   // itself
    event.Remove(second);  // a later handler: not called in this raise either
    event.Add([&](int) { calls.emplace_back("late"); });
  });
  second = event.Add([&](int) { calls.emplace_back("second"); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventTest, SubscriptionRemovesItsHandlerAndCopiesSubscribeToNothing) {
  Event<> event;
  int calls = 0;
  {
    Subscription<> subscription(event, [&] { ++calls; });
    const Subscription<> copy = subscription;
    event.Raise();
    EXPECT_EQ(calls, 1);
  }
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.HandlerCount(), 1U);
}

}  // namespace
}  // namespace skyhop
