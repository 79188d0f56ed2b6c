#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace skyhop {

class Engine;
class World;

// Builds a scene's objects. Runs inside an activation batch, so the objects it creates are
// activated together once it returns.
using SceneBuilder = std::function<void(Engine&)>;

enum class SceneLoadStatus { Scheduled, UnknownScene };

// A background load: done once the new scene has replaced the old ones.
class SceneLoadOperation {
 public:
  [[nodiscard]] bool IsDone() const { return done_; }
  [[nodiscard]] float Progress() const { return done_ ? 1.0F : 0.0F; }

 private:
  friend class SceneManager;
  bool done_ = false;
};

// The registered scenes, by name and list position, and the pending switch between them.
// A switch happens at the end of the frame that asked for it: everything not kept across
// loads is destroyed, then the new scene is built.
class SceneManager {
 public:
  // Scenes are built into, and unloaded from, `world`.
  explicit SceneManager(World& world) : world_(world) {}

  void Register(std::string name, SceneBuilder builder);
  [[nodiscard]] std::size_t SceneCount() const { return scenes_.size(); }
  [[nodiscard]] std::optional<std::size_t> IndexOf(std::string_view name) const;
  [[nodiscard]] const std::string& NameAt(std::size_t index) const;

  [[nodiscard]] SceneLoadStatus LoadScene(std::string_view name);
  [[nodiscard]] SceneLoadStatus LoadScene(std::size_t index);
  // As LoadScene, with an operation whose done flag turns on when the switch has happened;
  // null for an unknown scene.
  [[nodiscard]] std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(std::string_view name);

  // Raised at a switch just before the loaded scene's objects go, so what outlives scenes can
  // let go of what it showed for that scene before the new one draws its first frame.
  [[nodiscard]] Event<>& SceneUnloading() { return sceneUnloading_; }
  // Raised with the scene's name right after its builder, inside the same activation batch: what
  // a handler adds joins the scene as if the builder had made it (the tools that drive a game).
  [[nodiscard]] Event<std::string_view>& SceneBuilt() { return sceneBuilt_; }

  // Name of the scene built last ("" before the first).
  [[nodiscard]] const std::string& ActiveSceneName() const { return activeName_; }
  [[nodiscard]] bool HasPendingLoad() const { return pending_.has_value(); }

  // Frame-loop side: performs a requested switch; true when one happened.
  bool ApplyPending(Engine& engine);
  // Builds a scene at once (start-up, tests).
  [[nodiscard]] SceneLoadStatus LoadNow(Engine& engine, std::string_view name);

 private:
  struct Scene {
    std::string name;
    SceneBuilder builder;
  };
  void Switch(Engine& engine, std::size_t index);

  World& world_;
  std::vector<Scene> scenes_;
  std::optional<std::size_t> pending_;
  std::vector<std::shared_ptr<SceneLoadOperation>> waiting_;
  std::string activeName_;
  Event<> sceneUnloading_;
  Event<std::string_view> sceneBuilt_;
};

}  // namespace skyhop
