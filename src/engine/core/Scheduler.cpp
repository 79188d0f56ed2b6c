#include "engine/core/Scheduler.h"

#include <algorithm>

namespace skyhop {

namespace {
// Frame times are sums of 1/60; a wait of 0.25 s must end on the 15th frame, not the 16th.
constexpr double kWakeTolerance = 1e-9;
}  // namespace

Scheduler::~Scheduler() {
  for (auto& [id, entry] : entries_) {
    if (entry.coroutine) {
      entry.coroutine.destroy();
    }
  }
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::shared_ptr<void> keepAlive) {
  const RoutineId id = nextId_++;
  Entry& entry = entries_[id];
  entry.coroutine = routine.Take();
  entry.keepAlive = std::move(keepAlive);
  entry.owner = &owner;
  byOwner_[&owner].push_back(id);
  Resume(id);
  return RoutineHandle{id};
}

void Scheduler::Delay(Component& owner, std::function<void()> call, double seconds) {
  const RoutineId id = nextId_++;
  Entry& entry = entries_[id];
  entry.call = std::move(call);
  entry.owner = &owner;
  entry.sleepSeq = nextSeq_++;
  entry.earliestFrame = frame_ + 1;
  byOwner_[&owner].push_back(id);
  scaledSleepers_.push({time_ + seconds, entry.sleepSeq, id});
}

void Scheduler::Stop(RoutineHandle routine) {
  auto found = entries_.find(routine.id);
  if (found == entries_.end()) {
    return;
  }
  if (found->second.running) {
    found->second.stopRequested = true;
  } else {
    Finish(routine.id);
  }
}

template <class Act>
void Scheduler::ForEachOwned(const Component& owner, bool routines, Act act) {
  auto found = byOwner_.find(&owner);
  if (found == byOwner_.end()) {
    return;
  }
  const std::vector<RoutineId> ids = found->second;  // acting on one may change the list
  for (RoutineId id : ids) {
    auto entry = entries_.find(id);
    if (entry != entries_.end() && static_cast<bool>(entry->second.coroutine) == routines) {
      act(id);
    }
  }
}

void Scheduler::StopAll(Component& owner) {
  ForEachOwned(owner, true, [this](RoutineId id) { Stop(RoutineHandle{id}); });
}

void Scheduler::CancelDelayedCalls(Component& owner) {
  ForEachOwned(owner, false, [this](RoutineId id) { Finish(id); });
}

void Scheduler::Forget(Component& owner) {
  StopAll(owner);
  CancelDelayedCalls(owner);
}

bool Scheduler::IsRunning(RoutineHandle routine) const {
  auto found = entries_.find(routine.id);
  return found != entries_.end() && !found->second.stopRequested;
}

void Scheduler::SetClock(std::int64_t frame, double time, double realTime) {
  frame_ = frame;
  time_ = time;
  realTime_ = realTime;
}

void Scheduler::Resume(RoutineId id) {
  auto found = entries_.find(id);
  if (found == entries_.end()) {
    return;
  }
  // Entries live in a node-based map: this reference survives routines started meanwhile.
  Entry& entry = found->second;
  if (!entry.coroutine) {
    std::function<void()> call = std::move(entry.call);
    Finish(id);
    call();
    return;
  }
  entry.running = true;
  entry.coroutine.resume();
  entry.running = false;
  if (entry.coroutine.done() || entry.stopRequested) {
    const bool stopped = entry.stopRequested;
    const std::exception_ptr failure = entry.coroutine.promise().failure;
    Finish(id);
    if (failure && !stopped) {
      std::rethrow_exception(failure);
    }
    return;
  }
  Suspend(id, entry);
}

void Scheduler::Suspend(RoutineId id, Entry& entry) {
  entry.sleepSeq = nextSeq_++;
  entry.earliestFrame = frame_ + 1;
  const RoutineWait& wait = entry.coroutine.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::Frame:
      frameWaiters_.push_back(id);
      break;
    case RoutineWait::Kind::ScaledSeconds:
      scaledSleepers_.push({time_ + wait.seconds, entry.sleepSeq, id});
      break;
    case RoutineWait::Kind::RealSeconds:
      realSleepers_.push({realTime_ + wait.seconds, entry.sleepSeq, id});
      break;
    case RoutineWait::Kind::FixedStep:
      fixedWaiters_.push_back(id);
      break;
    case RoutineWait::Kind::Routine:
      joinWaiters_.emplace_back(id, wait.other);
      break;
  }
}

void Scheduler::Finish(RoutineId id) {
  auto found = entries_.find(id);
  if (found == entries_.end()) {
    return;
  }
  Entry& entry = found->second;
  if (entry.coroutine) {
    entry.coroutine.destroy();
  }
  auto owned = byOwner_.find(entry.owner);
  if (owned != byOwner_.end()) {
    std::erase(owned->second, id);
    if (owned->second.empty()) {
      byOwner_.erase(owned);
    }
  }
  entries_.erase(found);
}

void Scheduler::CollectDue(SleeperQueue& queue, double now,
                           std::vector<std::pair<std::uint64_t, RoutineId>>& due) {
  std::vector<Sleeper> tooEarly;
  while (!queue.empty() && queue.top().wake <= now + kWakeTolerance) {
    const Sleeper sleeper = queue.top();
    queue.pop();
    auto found = entries_.find(sleeper.id);
    if (found == entries_.end() || found->second.sleepSeq != sleeper.seq) {
      continue;  // stopped, or waiting on something else since
    }
    if (found->second.earliestFrame > frame_) {
      tooEarly.push_back(sleeper);  // a wait never ends in the frame it began
    } else {
      due.emplace_back(sleeper.seq, sleeper.id);
    }
  }
  for (const Sleeper& sleeper : tooEarly) {
    queue.push(sleeper);
  }
}

void Scheduler::ResumeDue() {
  std::vector<std::pair<std::uint64_t, RoutineId>> due;
  due.swap(due_);
  due.clear();

  std::size_t kept = 0;
  for (RoutineId id : frameWaiters_) {
    auto found = entries_.find(id);
    if (found == entries_.end()) {
      continue;
    }
    if (found->second.earliestFrame <= frame_) {
      due.emplace_back(found->second.sleepSeq, id);
    } else {
      frameWaiters_[kept++] = id;
    }
  }
  frameWaiters_.resize(kept);

  CollectDue(scaledSleepers_, time_, due);
  CollectDue(realSleepers_, realTime_, due);

  kept = 0;
  for (const auto& [waiter, awaited] : joinWaiters_) {
    auto found = entries_.find(waiter);
    if (found == entries_.end()) {
      continue;
    }
    if (!entries_.contains(awaited) && found->second.earliestFrame <= frame_) {
      due.emplace_back(found->second.sleepSeq, waiter);
    } else {
      joinWaiters_[kept++] = {waiter, awaited};
    }
  }
  joinWaiters_.resize(kept);

  std::sort(due.begin(), due.end());
  for (const auto& [seq, id] : due) {
    Resume(id);
  }
  due.clear();
  due_.swap(due);
}

void Scheduler::ResumeAfterFixedStep() {
  // Routines that wait again during this pass wait for the next fixed step.
  fixedResuming_.swap(fixedWaiters_);
  for (RoutineId id : fixedResuming_) {
    Resume(id);
  }
  fixedResuming_.clear();
}

}  // namespace skyhop
