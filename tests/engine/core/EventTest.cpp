#include <cstddef>
#include <memory>
#include <new>
#include <string>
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

TEST(EventTest, ASubscriptionOutlivingItsEventNeverTouchesTheEventInItsPlace) {
  // One place in memory for two events in turn, as a recycled allocation would give.
  alignas(Event<>) std::byte storage[sizeof(Event<>)];
  int calls = 0;
  auto* event = new (storage) Event<>;
  Subscription<> early(*event, [&] { ++calls; });
  event->~Event();
  // The new event's second handler gets the token the old one's had.
  event = new (storage) Event<>;
  Subscription<> late(*event, [&] { ++calls; });
  early.Reset();
  event->Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event->HandlerCount(), 2U);
  late.Reset();
  event->~Event();
}

TEST(EventTest, AHandlerMayDestroyTheEventItIsCalledFrom) {
  auto event = std::make_unique<Event<>>();
  int later = 0;
  Subscription<> destroyer(*event, [&] { event.reset(); });
  Subscription<> next(*event, [&] { ++later; });
  event->Raise();
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(later, 1);  // already listening when the raise began
}

TEST(EventTest, ACopyOfAnEventStartsWithoutTheOriginalsSubscribers) {
  Event<int> original;
  int calls = 0;
  Subscription<int> listener(original, [&](int) { ++calls; });
  Event<int> copy = original;
  copy.Raise(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(copy.HandlerCount(), 1U);
  original.Raise(2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace skyhop
