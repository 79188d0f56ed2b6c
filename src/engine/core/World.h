#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlots.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticSlots.h"

namespace skyhop {

class Engine;
class Scheduler;
class SystemRegistry;

// Owns every scene object and drives their lifecycle: activation through the hierarchy,
// cloning, immediate destruction (memory released at the end of the frame), the per-frame
// passes over components, and the objects kept across scene loads.
class World {
 public:
  // `engine` is only handed on to game code (Component::GetEngine); the world never calls it.
  World(Engine& engine, Scheduler& scheduler, const SystemRegistry& systems);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  [[nodiscard]] Engine& GetEngine() const { return engine_; }
  [[nodiscard]] Scheduler& Routines() const { return scheduler_; }
  // The engine's systems, for components to find the one they belong to.
  [[nodiscard]] const SystemRegistry& Systems() const { return systems_; }

  // Creates an active object at the root, or below `parent`.
  GameObject& Create(std::string name, GameObject* parent = nullptr);
  // Deep copy of `source` with its components; references inside the tree lead to the copies.
  // The copy keeps the source's local placement below `parent`.
  GameObject& Clone(const GameObject& source, GameObject* parent = nullptr);
  // As above, placed at a world position and rotation.
  GameObject& Clone(const GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                    GameObject* parent = nullptr);

  // Destroys at once: inactive, unreachable through references, memory freed at frame end.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Lifts a root object (or the root of this one) out of scene unloading.
  void KeepAcrossLoads(GameObject& object);
  // Destroys every root object that is not kept across loads.
  void DestroySceneObjects();
  // Destroys everything, kept objects included (engine shutdown).
  void DestroyAll();

  // Objects created inside the returned scope wait to be activated until the scope ends, so
  // their fields can be set up first (scene building).
  class Batch {
   public:
    explicit Batch(World& world) : world_(&world) { ++world.batchDepth_; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { world_->EndBatch(); }

   private:
    World* world_;
  };
  [[nodiscard]] Batch DeferActivation() { return Batch(*this); }

  // The first component of type T on an object active in the scene, in creation order.
  template <class T>
  [[nodiscard]] T* FindComponent() const;
  template <class T>
  [[nodiscard]] std::vector<T*> FindComponents() const;
  [[nodiscard]] std::size_t RootCount() const { return roots_.size(); }
  // Components created and not yet destroyed, in every scene and the kept set: a count that
  // keeps rising from level to level is a leak.
  [[nodiscard]] std::size_t ComponentCount() const { return registry_.size() - registryHoles_; }
  // Components on the objects kept across loads and below them: the part of the count that no
  // scene load resets, so it should hold still once every screen has been shown.
  [[nodiscard]] std::size_t KeptComponentCount() const;
  [[nodiscard]] GameObject& Root(std::size_t index) const { return *roots_.at(index); }
  [[nodiscard]] GameObject* FindObject(std::string_view name) const;
  // The components reached through their class's static Instance, in this world only.
  [[nodiscard]] InstanceSlots& Instances() { return instances_; }
  [[nodiscard]] const InstanceSlots& Instances() const { return instances_; }
  // What the game's classes keep "static" (their events, the loading scene's target), in this
  // world only.
  [[nodiscard]] StaticSlots& Statics() { return statics_; }

  // Frame passes.
  void RunFixedUpdates();
  void RunStarts();
  // With `paused`, only the components that run while paused take their step.
  void RunUpdates(bool paused = false);
  void RunLateUpdates(bool paused = false);
  // Frees what was destroyed; false when there was nothing to free.
  bool ReleaseDestroyed();

  // Called by GameObject, Transform and Component.
  void RefreshActivation(GameObject& object);
  Component& Attach(GameObject& object, std::unique_ptr<Component> component);
  void RefreshEnabled(Component& component);
  void Reparent(GameObject& child, GameObject* parent, bool keepWorld);

 private:
  std::unique_ptr<GameObject> CopyTree(const GameObject& source, class CloneRemap& remap);
  GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  // Adopts a freshly made tree and activates it now, or when the open batch ends.
  GameObject& AdoptNew(std::unique_ptr<GameObject> object, GameObject* parent);
  std::unique_ptr<GameObject> Detach(GameObject& object);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void CreateComponent(Component& component);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void DestroyTree(GameObject& object);
  void FinishComponent(Component& component);
  void EndBatch();
  template <class Step>
  void ForEachLive(unsigned char which, Step step);
  // Keeps the component's entry of dueSteps_ in step with its flags.
  void RefreshDueSteps(const Component& component);

  Engine& engine_;
  Scheduler& scheduler_;
  const SystemRegistry& systems_;
  InstanceSlots instances_;  // before the objects: their destruction steps release slots
  StaticSlots statics_;      // likewise: destruction steps may still raise an event
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<Ref<GameObject>> withDeadComponents_;
  std::vector<Component*> registry_;  // created components in creation order; null once destroyed
  // Beside each entry of registry_: the steps its component takes now (none until it is
  // started and while it is disabled), so a pass reads one byte for the many that take none.
  std::vector<unsigned char> dueSteps_;
  std::size_t registryHoles_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> startRunning_;
  int batchDepth_ = 0;
  std::vector<Ref<GameObject>> batched_;
};

template <class T>
T* World::FindComponent() const {
  for (Component* component : registry_) {
    if (component != nullptr && component->Owner().ActiveInScene()) {
      if (auto* typed = dynamic_cast<T*>(component)) {
        return typed;
      }
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents() const {
  std::vector<T*> found;
  for (Component* component : registry_) {
    if (component != nullptr && component->Owner().ActiveInScene()) {
      if (auto* typed = dynamic_cast<T*>(component)) {
        found.push_back(typed);
      }
    }
  }
  return found;
}

}  // namespace skyhop
