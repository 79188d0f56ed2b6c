#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace skyhop {

using RoutineId = std::uint64_t;

// What a suspended routine is waiting for; written by the awaitables below, read by the
// scheduler once the routine has suspended.
struct RoutineWait {
  enum class Kind { Frame, ScaledSeconds, RealSeconds, FixedStep, Routine };
  Kind kind = Kind::Frame;
  double seconds = 0.0;
  RoutineId other = 0;
};

// A timed routine: a coroutine that runs across frames under the scheduler. Write one as a
// member function returning Routine and hand the result to Component::StartRoutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    RoutineWait wait;
    std::exception_ptr failure;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  // Hands the coroutine over to its new owner (the scheduler).
  Handle Take() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Release() {
    if (handle_) {
      handle_.destroy();
    }
  }
  Handle handle_;
};

// Identifies a started routine, to stop it or to wait for it to end. Stale handles are harmless.
struct RoutineHandle {
  RoutineId id = 0;
  [[nodiscard]] bool IsValid() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const noexcept { routine.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// co_await NextFrame(): resume in the next frame's routine step.
inline detail::WaitAwaiter NextFrame() {
  return {{RoutineWait::Kind::Frame, 0.0, 0}};
}
// co_await WaitSeconds(s): resume once s seconds of game time passed; always at least one frame.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
  return {{RoutineWait::Kind::ScaledSeconds, seconds, 0}};
}
// As WaitSeconds, in real time (unaffected by the time scale).
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
  return {{RoutineWait::Kind::RealSeconds, seconds, 0}};
}
// co_await NextFixedStep(): resume right after the next fixed (physics) step.
inline detail::WaitAwaiter NextFixedStep() {
  return {{RoutineWait::Kind::FixedStep, 0.0, 0}};
}
// co_await WaitFor(handle): resume in the first routine step after that routine has ended.
inline detail::WaitAwaiter WaitFor(RoutineHandle routine) {
  return {{RoutineWait::Kind::Routine, 0.0, routine.id}};
}

}  // namespace skyhop
