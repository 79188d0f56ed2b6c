#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace skyhop {

class Engine;
class GameObject;
class SystemRegistry;
class Transform;

// Behaviour attached to a scene object. The engine calls the lifecycle steps below; a
// component is copied when its object is cloned, so its fields are its authored state.
// Derive through Cloneable<Derived> so cloning knows the concrete type.
class Component : public Object {
 public:
  ~Component() override = default;
  // Only cloning copies a component; nothing assigns one.
  Component& operator=(const Component&) = delete;

  [[nodiscard]] GameObject& Owner() const { return *owner_; }
  [[nodiscard]] Transform& GetTransform() const;
  // The engine, for game code; the engine's own components reach their system through Systems().
  [[nodiscard]] Engine& GetEngine() const;
  [[nodiscard]] const SystemRegistry& Systems() const;
  // Place among the components created so far; the numbers change as the scene compacts, the
  // order never does (it is the order a scan of the scene finds components in).
  [[nodiscard]] std::size_t CreationRank() const { return registryIndex_; }

  // A disabled component keeps its object but gets no steps.
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool IsActiveAndEnabled() const;

  // Starts a routine and runs its first step before returning. The routine ends when this
  // component's object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // As above for a callable returning a Routine (a lambda with captures); the callable is kept
  // alive while the routine runs, so its captures stay valid.
  template <class MakeRoutine>
  requires std::is_invocable_r_v<Routine, MakeRoutine&> RoutineHandle
  StartRoutine(MakeRoutine&& makeRoutine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();
  // Calls `call` once after `seconds` of game time; survives deactivation, not destruction.
  void Invoke(std::function<void()> call, double seconds);
  void CancelInvokes();

  // A fresh copy of this component's authored state, not yet attached to any object.
  [[nodiscard]] virtual std::unique_ptr<Component> CloneComponent() const = 0;

 protected:
  Component() = default;
  // Copies authored fields only: the copy starts its own lifecycle.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

  // Once, when the object is first active in the scene (or the component is added to an
  // active object).
  virtual void OnCreate() {}
  // Each time the component becomes active and enabled.
  virtual void OnEnable() {}
  // Once, before the component's first per-frame step.
  virtual void Start() {}
  virtual void Update() {}
  // True for the few components that go on while the game is paused (the pause itself, and
  // what it shows); every other per-frame and after-update step waits.
  [[nodiscard]] virtual bool RunsWhilePaused() const { return false; }
  // After every per-frame step and routine of the frame (followers such as cameras).
  virtual void LateUpdate() {}
  // Every fixed step (0.02 s of game time).
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  // When destroyed, if OnCreate ran.
  virtual void OnDestroy() {}

  // The per-frame steps a class may do work in; the frame's passes skip the rest.
  enum Steps : unsigned char { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllSteps = 7 };
  // Every step unless a class says which it overrides (Cloneable does, from the class).
  [[nodiscard]] virtual unsigned char DeclaredSteps() const { return kAllSteps; }

 private:
  friend class World;
  RoutineHandle StartKeptRoutine(Routine routine, std::shared_ptr<void> keepAlive);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enabledNotified_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  unsigned char steps_ = kAllSteps;  // DeclaredSteps(), asked once when created
  std::size_t registryIndex_ = 0;
};

template <class MakeRoutine>
requires std::is_invocable_r_v<Routine, MakeRoutine&> RoutineHandle
Component::StartRoutine(MakeRoutine&& makeRoutine) {
  auto kept = std::make_shared<std::decay_t<MakeRoutine>>(std::forward<MakeRoutine>(makeRoutine));
  Routine routine = (*kept)();
  return StartKeptRoutine(std::move(routine), std::move(kept));
}

// Gives a component class its clone operation: class Spinner : public Cloneable<Spinner> {...}.
// Base lets a family share an intermediate class: Cloneable<HomeView, BaseView>.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  [[nodiscard]] std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  // A step is left out only when naming it on Derived finds Component's own empty one: an
  // override anywhere below Component names another class, or is out of reach from here.
  [[nodiscard]] unsigned char DeclaredSteps() const override {
    unsigned char steps = 0;
    if constexpr (!requires {
                    requires std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
                  }) {
      steps |= Component::kUpdate;
    }
    if constexpr (!requires {
                    requires std::is_same_v<decltype(&Derived::LateUpdate), void (Component::*)()>;
                  }) {
      steps |= Component::kLateUpdate;
    }
    if constexpr (!requires {
                    requires std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>;
                  }) {
      steps |= Component::kFixedUpdate;
    }
    return steps;
  }
};

}  // namespace skyhop
