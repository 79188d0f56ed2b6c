#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace skyhop {

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}

const SystemRegistry& Component::Systems() const {
  return owner_->GetWorld().Systems();
}

Engine& Component::GetEngine() const {
  return owner_->GetEngine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) {
    return;
  }
  enabled_ = enabled;
  if (owner_ != nullptr) {
    owner_->GetWorld().RefreshEnabled(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabledNotified_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return StartKeptRoutine(std::move(routine), {});
}

RoutineHandle Component::StartKeptRoutine(Routine routine, std::shared_ptr<void> keepAlive) {
  // A routine on an inactive object could never be ended by deactivation: refuse it.
  if (!IsAlive() || !owner_->ActiveInScene()) {
    LogError("routine not started: object '" + owner_->Name() + "' is not active in the scene");
    return {};
  }
  return owner_->GetWorld().Routines().Start(*this, std::move(routine), std::move(keepAlive));
}

void Component::StopRoutine(RoutineHandle routine) {
  owner_->GetWorld().Routines().Stop(routine);
}

void Component::StopAllRoutines() {
  owner_->GetWorld().Routines().StopAll(*this);
}

void Component::Invoke(std::function<void()> call, double seconds) {
  owner_->GetWorld().Routines().Delay(*this, std::move(call), seconds);
}

void Component::CancelInvokes() {
  owner_->GetWorld().Routines().CancelDelayedCalls(*this);
}

}  // namespace skyhop
