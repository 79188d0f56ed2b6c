#pragma once

#include <string>

#include "engine/core/Component.h"

namespace skyhop {

// The loading scene's manager. Every scene change passes through the loading scene, which
// needs to know where it leads: the views record the target here just before they load it.
class LoadingManager final : public Cloneable<LoadingManager> {
 public:
  static constexpr const char* kSceneName = "Loading";

  // The scene the loading scene goes on to; empty until the first request.
  static inline std::string targetScene;

  // Records the scene to load next.
  static void SetTargetScene(const std::string& sceneName) { targetScene = sceneName; }
};

}  // namespace skyhop
