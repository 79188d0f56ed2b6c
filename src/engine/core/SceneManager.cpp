#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace skyhop {

void SceneManager::Register(std::string name, SceneBuilder builder) {
  scenes_.push_back({std::move(name), std::move(builder)});
}

std::optional<std::size_t> SceneManager::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) {
      return i;
    }
  }
  return std::nullopt;
}

const std::string& SceneManager::NameAt(std::size_t index) const {
  return scenes_.at(index).name;
}

SceneLoadStatus SceneManager::LoadScene(std::string_view name) {
  const std::optional<std::size_t> index = IndexOf(name);
  if (!index) {
    return SceneLoadStatus::UnknownScene;
  }
  return LoadScene(*index);
}

SceneLoadStatus SceneManager::LoadScene(std::size_t index) {
  if (index >= scenes_.size()) {
    return SceneLoadStatus::UnknownScene;
  }
  pending_ = index;
  return SceneLoadStatus::Scheduled;
}

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (LoadScene(name) != SceneLoadStatus::Scheduled) {
    return nullptr;
  }
  auto operation = std::make_shared<SceneLoadOperation>();
  waiting_.push_back(operation);
  return operation;
}

bool SceneManager::ApplyPending(Engine& engine) {
  if (!pending_) {
    return false;
  }
  const std::size_t index = *pending_;
  pending_.reset();
  Switch(engine, index);
  return true;
}

SceneLoadStatus SceneManager::LoadNow(Engine& engine, std::string_view name) {
  const std::optional<std::size_t> index = IndexOf(name);
  if (!index) {
    return SceneLoadStatus::UnknownScene;
  }
  pending_.reset();
  Switch(engine, *index);
  return SceneLoadStatus::Scheduled;
}

void SceneManager::Switch(Engine& engine, std::size_t index) {
  sceneUnloading_.Raise();
  world_.DestroySceneObjects();
  activeName_ = scenes_[index].name;
  {
    auto batch = world_.DeferActivation();
    scenes_[index].builder(engine);
    sceneBuilt_.Raise(activeName_);
  }
  for (const auto& operation : waiting_) {
    operation->done_ = true;
  }
  waiting_.clear();
}

}  // namespace skyhop
