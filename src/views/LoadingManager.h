#pragma once

#include <string>

#include "engine/core/Component.h"

namespace skyhop {

// The loading scene's manager. Every scene change passes through the loading scene, which
// needs to know where it leads: the views record the target here just before they load it.
// It shows the loading screen, runs its bar, then loads the target in the background.
class LoadingManager final : public Cloneable<LoadingManager> {
 public:
  static constexpr const char* kSceneName = "Loading";
  // The bar's step and the amount past which the target starts to load (48 steps in floats).
  static constexpr float kStep = 0.02F;
  static constexpr float kLoadFrom = 0.95F;
  static constexpr float kStepSeconds = 0.01F;

  // The scene the loading scene goes on to; empty until the first request. Each engine has its
  // own.
  [[nodiscard]] static const std::string& TargetScene(Engine& engine);
  // Records the scene to load next.
  static void SetTargetScene(Engine& engine, const std::string& sceneName);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  Routine CRLoading();
};

}  // namespace skyhop
