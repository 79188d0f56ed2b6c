#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace skyhop {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Last added first, as members go: a component may hold on to one added before it on the
  // same object (a subscription to its event).
  while (!components_.empty()) {
    components_.pop_back();
  }
}

Engine& GameObject::GetEngine() const {
  return world_->GetEngine();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) {
    return;
  }
  activeSelf_ = active;
  world_->RefreshActivation(*this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    LogError("layer " + std::to_string(layer) + " of object '" + name_ +
             "' is outside 0-31; kept at " + std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

GameObject& GameObject::Root() {
  GameObject* root = this;
  while (root->parent_ != nullptr) {
    root = root->parent_;
  }
  return *root;
}

GameObject* GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->IsAlive() && child->name_ == head) {
      if (slash == std::string_view::npos) {
        return child.get();
      }
      if (GameObject* found = child->Find(path.substr(slash + 1))) {
        return found;
      }
    }
  }
  return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* at = parent_; at != nullptr; at = at->parent_) {
    if (at == &ancestor) {
      return true;
    }
  }
  return false;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  return world_->Attach(*this, std::move(component));
}

}  // namespace skyhop
