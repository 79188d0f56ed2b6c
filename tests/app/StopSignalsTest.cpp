#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "app/StopSignals.h"

namespace skyhop {
namespace {

using std::chrono::milliseconds;

// Polls `condition` for up to ten seconds.
template <class Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 1000 && !condition(); ++i) {
    std::this_thread::sleep_for(milliseconds(10));
  }
  return condition();
}

// Each way a stop is asked for: Ctrl+C, a kill, the terminal closing under the game.
class StopSignalTest : public testing::TestWithParam<int> {};

TEST_P(StopSignalTest, IsARequestAndAFrameThatNeverEndsIsNotWaitedFor) {
  std::atomic<int> overdue{0};
  StopSignals signals(milliseconds(50), [&](int signal) { overdue = signal; });
  EXPECT_FALSE(signals.Requested());
  kill(getpid(), GetParam());
  EXPECT_TRUE(Eventually([&] { return signals.Requested(); }));
  // The frame loop never answers: the stuck frame is left behind with the signal that asked.
  EXPECT_TRUE(Eventually([&] { return overdue.load() == GetParam(); }));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

TEST(StopSignalsTest, AGameThatStopsInTimeIsNotCutShort) {
  std::atomic<bool> overdue{false};
  StopSignals signals(milliseconds(300), [&](int) { overdue = true; });
  kill(getpid(), SIGINT);
  ASSERT_TRUE(Eventually([&] { return signals.Requested(); }));
  signals.Finished();
  std::this_thread::sleep_for(milliseconds(600));
  EXPECT_FALSE(overdue.load());
}

TEST(StopSignalsTest, WithoutASignalNothingIsRequestedAndTheProcessGetsItsSignalsBack) {
  {
    const StopSignals signals(milliseconds(50), [](int) {});
    EXPECT_FALSE(signals.Requested());
  }
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  EXPECT_FALSE(sigismember(&mask, SIGTERM));
  EXPECT_FALSE(sigismember(&mask, SIGINT));
  EXPECT_FALSE(sigismember(&mask, SIGHUP));
}

}  // namespace
}  // namespace skyhop
