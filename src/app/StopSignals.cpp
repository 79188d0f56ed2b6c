#include "app/StopSignals.h"

#include <pthread.h>

#include "engine/platform/ProcessSignals.h"

namespace skyhop {

#if !SKYHOP_PROCESS_SIGNALS

// No signal ever comes: nothing to block, no thread to wait for one.
StopSignals::StopSignals(std::chrono::milliseconds /*grace*/, Overdue /*overdue*/) {}
StopSignals::~StopSignals() = default;
void StopSignals::Wait(std::chrono::milliseconds /*grace*/, const Overdue& /*overdue*/) {}

#else

namespace {
constexpr std::chrono::milliseconds kPollStep{20};
}  // namespace

StopSignals::StopSignals(std::chrono::milliseconds grace, Overdue overdue) {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  // A terminal closed under the game: the player is gone, but the session is theirs to keep.
  sigaddset(&signals_, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
  waiter_ = std::thread([this, grace, overdue = std::move(overdue)] { Wait(grace, overdue); });
}

StopSignals::~StopSignals() {
  closing_.store(true);
  finished_.store(true);
  // Wakes the waiter if no signal came; it sees the closing flag and returns. The signal is
  // blocked in every thread and only taken by the waiter's sigwait, so it ends nothing.
  pthread_kill(waiter_.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
  waiter_.join();
  // A request that came after the first has been answered: taking the default action on it
  // now would only turn a clean exit into a kill.
  const timespec now{};
  while (sigtimedwait(&signals_, nullptr, &now) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void StopSignals::Wait(std::chrono::milliseconds grace, const Overdue& overdue) {
  int received = 0;
  if (sigwait(&signals_, &received) != 0 || closing_.load()) {
    return;
  }
  signal_.store(received);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (!finished_.load()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      overdue(received);
      return;
    }
    std::this_thread::sleep_for(kPollStep);
  }
}

#endif

}  // namespace skyhop
