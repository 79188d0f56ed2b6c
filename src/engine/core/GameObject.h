#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace skyhop {

class Engine;
class World;

// An entry of the scene: a name, an active flag, a layer, a transform and components, with
// child objects below it. Objects are owned by the scene; point at them with Ref<GameObject>.
class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  [[nodiscard]] Engine& GetEngine() const;
  [[nodiscard]] World& GetWorld() const { return *world_; }
  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The object's own flag; it is active in the scene when it and all its parents are.
  [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
  [[nodiscard]] bool ActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // Collision layer, 0 to 31.
  [[nodiscard]] int Layer() const { return layer_; }
  void SetLayer(int layer);

  [[nodiscard]] Transform& GetTransform() { return transform_; }
  [[nodiscard]] const Transform& GetTransform() const { return transform_; }

  [[nodiscard]] GameObject* Parent() const { return parent_; }
  [[nodiscard]] GameObject& Root();
  [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
  [[nodiscard]] GameObject& Child(std::size_t index) const { return *children_.at(index); }
  // A descendant by name, or by a path of names such as "Body/Wheel".
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  [[nodiscard]] bool IsDescendantOf(const GameObject& ancestor) const;

  // Adds a component; on an object active in the scene its creation and activation run now.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  [[nodiscard]] T* GetComponent() const;
  // This object's or the first descendant's component of type T, depth first.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const {
    return components_;
  }

 private:
  friend class World;
  friend class Transform;
  Component& Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

  World* world_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
  bool keptAcrossLoads_ = false;
  bool dormant_ = false;  // created in a batch or mid-clone: not activated yet
  int layer_ = 0;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && typed->IsAlive()) {
      return typed;
    }
  }
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive,
                                   bool firstOnly) const {
  if (!includeInactive && !activeInScene_) {
    return;
  }
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && typed->IsAlive()) {
      found.push_back(typed);
      if (firstOnly) {
        return;
      }
    }
  }
  for (const auto& child : children_) {
    child->CollectInChildren(found, includeInactive, firstOnly);
    if (firstOnly && !found.empty()) {
      return;
    }
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

}  // namespace skyhop
