#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) {
    return;
  }
  activeSelf_ = active;
  engine_->Objects().RefreshActivation(*this);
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
  return engine_->Objects().Attach(*this, std::move(component));
}

}  // namespace skyhop
