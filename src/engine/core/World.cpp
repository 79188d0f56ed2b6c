#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneRemap.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace skyhop {

namespace {
// Callbacks may add or destroy siblings; walk a snapshot and skip what died meanwhile.
std::vector<GameObject*> Snapshot(const std::vector<std::unique_ptr<GameObject>>& objects) {
  std::vector<GameObject*> copy;
  copy.reserve(objects.size());
  for (const auto& object : objects) {
    copy.push_back(object.get());
  }
  return copy;
}
}  // namespace

World::World(Engine& engine, Scheduler& scheduler, const SystemRegistry& systems)
    : engine_(engine), scheduler_(scheduler), systems_(systems) {}

World::~World() {
  DestroyAll();
}

GameObject& World::Create(std::string name, GameObject* parent) {
  return AdoptNew(std::make_unique<GameObject>(*this, std::move(name)), parent);
}

GameObject& World::Clone(const GameObject& source, GameObject* parent) {
  std::unique_ptr<GameObject> copy;
  {
    CloneRemap remap;
    copy = CopyTree(source, remap);
    remap.Apply();
  }
  return AdoptNew(std::move(copy), parent);
}

GameObject& World::Clone(const GameObject& source, const glm::vec3& position,
                         const glm::quat& rotation, GameObject* parent) {
  // Place before activation, so creation steps already see the final placement.
  ++batchDepth_;
  GameObject& copy = Clone(source, parent);
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetRotation(rotation);
  EndBatch();
  return copy;
}

std::unique_ptr<GameObject> World::CopyTree(const GameObject& source, CloneRemap& remap) {
  auto copy = std::make_unique<GameObject>(*this, source.name_);
  remap.MapCopy(source, *copy);
  copy->activeSelf_ = source.activeSelf_;
  copy->layer_ = source.layer_;
  const Transform& from = source.transform_;
  copy->transform_.localPosition_ = from.localPosition_;
  copy->transform_.localRotation_ = from.localRotation_;
  copy->transform_.localScale_ = from.localScale_;
  for (const auto& component : source.components_) {
    if (!component->IsAlive()) {
      continue;
    }
    std::unique_ptr<Component> cloned = component->CloneComponent();
    remap.MapCopy(*component, *cloned);
    cloned->owner_ = copy.get();
    copy->components_.push_back(std::move(cloned));
  }
  for (const auto& child : source.children_) {
    if (!child->IsAlive()) {
      continue;
    }
    std::unique_ptr<GameObject> childCopy = CopyTree(*child, remap);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject& adopted = *object;
  adopted.parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  adopted.transform_.MarkMoved();
  return adopted;
}

GameObject& World::AdoptNew(std::unique_ptr<GameObject> object, GameObject* parent) {
  object->dormant_ = true;
  GameObject& adopted = Adopt(std::move(object), parent);
  if (batchDepth_ > 0) {
    batched_.emplace_back(adopted);
  } else {
    adopted.dormant_ = false;
    RefreshActivation(adopted);
  }
  return adopted;
}

std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
  auto found = std::find_if(siblings.begin(), siblings.end(),
                            [&](const auto& sibling) { return sibling.get() == &object; });
  std::unique_ptr<GameObject> detached = std::move(*found);
  siblings.erase(found);
  object.parent_ = nullptr;
  return detached;
}

void World::EndBatch() {
  if (--batchDepth_ > 0) {
    return;
  }
  std::vector<Ref<GameObject>> batched;
  batched.swap(batched_);
  for (const auto& object : batched) {
    if (object) {
      object->dormant_ = false;
    }
  }
  for (const auto& object : batched) {
    if (object) {
      RefreshActivation(*object);
    }
  }
}

void World::RefreshActivation(GameObject& object) {
  if (!object.IsAlive()) {
    return;
  }
  const bool parentActive = object.parent_ == nullptr || object.parent_->activeInScene_;
  const bool shouldBeActive = object.activeSelf_ && parentActive && !object.dormant_;
  if (shouldBeActive == object.activeInScene_) {
    return;
  }
  if (shouldBeActive) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

void World::Activate(GameObject& object) {
  object.activeInScene_ = true;
  for (std::size_t i = 0; i < object.components_.size() && object.activeInScene_; ++i) {
    Component& component = *object.components_[i];
    if (!component.IsAlive()) {
      continue;
    }
    if (!component.created_) {
      CreateComponent(component);
    }
    if (object.activeInScene_ && component.IsAlive()) {
      EnableComponent(component);
    }
  }
  for (GameObject* child : Snapshot(object.children_)) {
    if (!object.activeInScene_) {
      return;  // a callback switched this object off again
    }
    RefreshActivation(*child);
  }
}

void World::Deactivate(GameObject& object) {
  object.activeInScene_ = false;
  for (std::size_t i = 0; i < object.components_.size() && !object.activeInScene_; ++i) {
    Component& component = *object.components_[i];
    if (component.IsAlive()) {
      DisableComponent(component);
      scheduler_.StopAll(component);
    }
  }
  for (GameObject* child : Snapshot(object.children_)) {
    if (object.activeInScene_) {
      return;
    }
    RefreshActivation(*child);
  }
}

void World::CreateComponent(Component& component) {
  component.created_ = true;
  component.registryIndex_ = registry_.size();
  registry_.push_back(&component);
  component.steps_ = component.DeclaredSteps();
  dueSteps_.push_back(0);
  RefreshDueSteps(component);
  component.OnCreate();
}

void World::EnableComponent(Component& component) {
  if (!component.enabled_ || component.enabledNotified_) {
    return;
  }
  component.enabledNotified_ = true;
  RefreshDueSteps(component);
  component.OnEnable();
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.emplace_back(component);
  }
}

void World::DisableComponent(Component& component) {
  if (!component.enabledNotified_) {
    return;
  }
  component.enabledNotified_ = false;
  RefreshDueSteps(component);
  component.OnDisable();
}

Component& World::Attach(GameObject& object, std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached.owner_ = &object;
  object.components_.push_back(std::move(component));
  if (object.activeInScene_) {
    CreateComponent(attached);
    if (object.activeInScene_ && attached.IsAlive()) {
      EnableComponent(attached);
    }
  }
  return attached;
}

void World::RefreshEnabled(Component& component) {
  if (!component.IsAlive() || !component.Owner().activeInScene_) {
    return;
  }
  if (component.enabled_) {
    EnableComponent(component);
  } else {
    DisableComponent(component);
  }
}

void World::Reparent(GameObject& child, GameObject* parent, bool keepWorld) {
  if (!child.IsAlive() || child.parent_ == parent) {
    return;
  }
  if (parent != nullptr && (parent == &child || parent->IsDescendantOf(child))) {
    LogError("cannot place '" + child.name_ + "' below its own descendant '" + parent->name_ + "'");
    return;
  }
  const glm::vec3 position = child.transform_.Position();
  const glm::quat rotation = child.transform_.Rotation();
  const glm::vec3 scale = child.transform_.LossyScale();
  std::unique_ptr<GameObject> detached = Detach(child);
  Adopt(std::move(detached), parent);
  if (keepWorld) {
    Transform& transform = child.transform_;
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    glm::vec3 parentScale = parent != nullptr ? parent->transform_.LossyScale() : glm::vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(parentScale[axis]) < 1e-6F) {
        parentScale[axis] = 1.0F;  // a flattened parent cannot be divided out
      }
    }
    transform.SetLocalScale(scale / parentScale);
  }
  RefreshActivation(child);
}

void World::Destroy(GameObject& object) {
  if (!object.IsAlive()) {
    return;
  }
  if (object.activeInScene_) {
    object.dormant_ = true;  // keeps it from coming back while its callbacks run
    Deactivate(object);
  }
  DestroyTree(object);
  graveyard_.push_back(Detach(object));
}

void World::DestroyTree(GameObject& object) {
  object.MarkDestroyed();
  // By index: a component's last callback may add another, which moves the vector.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.IsAlive()) {
      FinishComponent(component);
    }
  }
  for (GameObject* child : Snapshot(object.children_)) {
    if (child->IsAlive()) {
      DestroyTree(*child);
    }
  }
}

void World::FinishComponent(Component& component) {
  scheduler_.Forget(component);
  component.MarkDestroyed();
  if (component.created_) {
    registry_[component.registryIndex_] = nullptr;
    dueSteps_[component.registryIndex_] = 0;
    ++registryHoles_;
    component.OnDestroy();
  }
}

void World::Destroy(Component& component) {
  if (!component.IsAlive()) {
    return;
  }
  DisableComponent(component);
  FinishComponent(component);
  withDeadComponents_.emplace_back(component.Owner());
}

void World::KeepAcrossLoads(GameObject& object) {
  GameObject& root = object.Root();
  root.keptAcrossLoads_ = true;
}

std::size_t World::KeptComponentCount() const {
  std::size_t count = 0;
  const auto countTree = [&count](const GameObject& object, const auto& self) -> void {
    count += object.Components().size();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      self(object.Child(i), self);
    }
  };
  for (const std::unique_ptr<GameObject>& root : roots_) {
    if (root->IsAlive() && root->keptAcrossLoads_) {
      countTree(*root, countTree);
    }
  }
  return count;
}

void World::DestroySceneObjects() {
  for (GameObject* root : Snapshot(roots_)) {
    if (root->IsAlive() && !root->keptAcrossLoads_) {
      Destroy(*root);
    }
  }
}

void World::DestroyAll() {
  for (GameObject* root : Snapshot(roots_)) {
    if (root->IsAlive()) {
      Destroy(*root);
    }
  }
  ReleaseDestroyed();
}

GameObject* World::FindObject(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->IsAlive() && root->name_ == name) {
      return root.get();
    }
  }
  return nullptr;
}

template <class Step>
void World::ForEachLive(unsigned char which, Step step) {
  // Components created during the pass wait for the next frame.
  const std::size_t count = registry_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if ((dueSteps_[i] & which) != 0) {
      step(*registry_[i]);
    }
  }
}

void World::RefreshDueSteps(const Component& component) {
  const std::size_t index = component.registryIndex_;
  if (index >= registry_.size() || registry_[index] != &component) {
    return;  // not created yet, or destroyed: no pass reaches it
  }
  dueSteps_[index] = component.started_ && component.enabledNotified_ ? component.steps_ : 0;
}

void World::RunFixedUpdates() {
  ForEachLive(Component::kFixedUpdate, [](Component& component) { component.FixedUpdate(); });
}

void World::RunStarts() {
  // Swap through a kept buffer: starts queued by these Start steps wait for the next frame,
  // and no frame allocates once the buffers have grown.
  startRunning_.swap(startQueue_);
  for (const auto& entry : startRunning_) {
    Component* component = entry.Get();
    if (component == nullptr) {
      continue;
    }
    component->startQueued_ = false;
    if (component->enabledNotified_ && !component->started_) {
      component->started_ = true;
      RefreshDueSteps(*component);
      component->Start();
    }
  }
  startRunning_.clear();
}

void World::RunUpdates(bool paused) {
  ForEachLive(Component::kUpdate, [paused](Component& component) {
    if (!paused || component.RunsWhilePaused()) {
      component.Update();
    }
  });
}

void World::RunLateUpdates(bool paused) {
  ForEachLive(Component::kLateUpdate, [paused](Component& component) {
    if (!paused || component.RunsWhilePaused()) {
      component.LateUpdate();
    }
  });
}

bool World::ReleaseDestroyed() {
  const bool any = !graveyard_.empty() || !withDeadComponents_.empty();
  graveyard_.clear();
  for (const auto& owner : withDeadComponents_) {
    if (owner) {
      std::erase_if(owner->components_,
                    [](const auto& component) { return !component->IsAlive(); });
    }
  }
  withDeadComponents_.clear();
  if (registryHoles_ > 64 && registryHoles_ * 4 > registry_.size()) {
    std::erase(registry_, nullptr);
    dueSteps_.assign(registry_.size(), 0);
    for (std::size_t i = 0; i < registry_.size(); ++i) {
      registry_[i]->registryIndex_ = i;
      RefreshDueSteps(*registry_[i]);
    }
    registryHoles_ = 0;
  }
  return any;
}

}  // namespace skyhop
