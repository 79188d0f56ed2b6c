#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace skyhop {

class Component;

// Runs timed routines and delayed calls on the game clock. Sleepers are kept by wake-up time;
// a routine that stops (its owner deactivated or destroyed) has its frame freed at once, or,
// when it stops itself while running, as soon as it next suspends.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Runs the routine's first step now, then keeps it until it ends. keepAlive holds whatever
  // the coroutine refers to (a lambda with captures) for as long as it runs.
  RoutineHandle Start(Component& owner, Routine routine, std::shared_ptr<void> keepAlive = {});
  // Calls `call` once after `seconds` of game time, unless cancelled first.
  void Delay(Component& owner, std::function<void()> call, double seconds);

  void Stop(RoutineHandle routine);
  void StopAll(Component& owner);
  void CancelDelayedCalls(Component& owner);
  // The owner is going away: nothing of it may run again.
  void Forget(Component& owner);

  [[nodiscard]] bool IsRunning(RoutineHandle routine) const;
  [[nodiscard]] std::size_t Count() const { return entries_.size(); }

  // The clock this scheduler reads, set by the frame loop before each phase.
  void SetClock(std::int64_t frame, double time, double realTime);
  // Resumes everything whose wait is over, in the order the waits began.
  void ResumeDue();
  // Resumes the routines that waited for the fixed step that just ran.
  void ResumeAfterFixedStep();

 private:
  struct Entry {
    Routine::Handle coroutine;  // empty for a delayed call
    std::function<void()> call;
    std::shared_ptr<void> keepAlive;
    Component* owner = nullptr;
    std::uint64_t sleepSeq = 0;
    std::int64_t earliestFrame = 0;
    bool running = false;
    bool stopRequested = false;
  };
  struct Sleeper {
    double wake;
    std::uint64_t seq;
    RoutineId id;
    bool operator>(const Sleeper& other) const {
      return wake != other.wake ? wake > other.wake : seq > other.seq;
    }
  };
  using SleeperQueue = std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>>;

  void Resume(RoutineId id);
  void Suspend(RoutineId id, Entry& entry);
  void Finish(RoutineId id);
  // Acts on each routine (`routines`) or each delayed call of the owner that is still there.
  template <class Act>
  void ForEachOwned(const Component& owner, bool routines, Act act);
  void CollectDue(SleeperQueue& queue, double now,
                  std::vector<std::pair<std::uint64_t, RoutineId>>& due);

  std::unordered_map<RoutineId, Entry> entries_;
  std::unordered_map<const Component*, std::vector<RoutineId>> byOwner_;
  std::vector<RoutineId> frameWaiters_;
  std::vector<RoutineId> fixedWaiters_;
  std::vector<RoutineId> fixedResuming_;                      // reused by each fixed step
  std::vector<std::pair<RoutineId, RoutineId>> joinWaiters_;  // waiter, awaited
  SleeperQueue scaledSleepers_;
  SleeperQueue realSleepers_;
  std::vector<std::pair<std::uint64_t, RoutineId>> due_;  // reused every frame
  RoutineId nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
  std::int64_t frame_ = 0;
  double time_ = 0.0;
  double realTime_ = 0.0;
};

}  // namespace skyhop
