#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace skyhop {

// SIGINT, SIGTERM and SIGHUP ask the game to stop: the frame loop sees the request between frames,
// saves and exits. The signals are blocked from the start of main in every thread and taken by
// a thread of their own, so one sent while the game is still starting is not lost. A frame
// still running `grace` after the request (one that never ends) is not waited for: `overdue`
// is called, on that thread, with the signal. Where the platform has no process signals (the
// browser) no stop is ever requested this way.
class StopSignals {
 public:
  using Overdue = std::function<void(int signal)>;

  // Blocks the signals in this thread and every thread started from it from now on.
  StopSignals(std::chrono::milliseconds grace, Overdue overdue);
  // Restores this thread's signal mask.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Whether a stop was asked for.
  [[nodiscard]] bool Requested() const { return signal_.load() != 0; }
  // The game has stopped and saved: a late request has nothing left to wait for.
  void Finished() { finished_.store(true); }

 private:
  void Wait(std::chrono::milliseconds grace, const Overdue& overdue);

  [[maybe_unused]] sigset_t signals_{};  // unused where there are no signals
  [[maybe_unused]] sigset_t previousMask_{};
  std::atomic<int> signal_{0};
  std::atomic<bool> finished_{false};
  std::atomic<bool> closing_{false};
  std::thread waiter_;
};

}  // namespace skyhop
