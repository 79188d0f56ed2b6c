#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "content/scenes/GameOptions.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
struct GameData;
}  // namespace skyhop

namespace skyhop::testing_support {

// Boots the real game headless, with its scenes, a fixed seed and a private save folder that
// is removed afterwards, so a test can play it frame by frame and read the objects back.
class GameHarness {
 public:
  // A null backend is the headless one (every frame 1/60 s).
  explicit GameHarness(std::uint64_t seed = 1, GameOptions options = {},
                       std::unique_ptr<Backend> backend = nullptr,
                       bool workerThreads = kWorkerThreadsBuilt);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // The repository's data files, as the scenes build from them.
  [[nodiscard]] static const GameData& Data();

  [[nodiscard]] Engine& GetEngine() { return *engine_; }
  [[nodiscard]] const std::filesystem::path& DataDir() const { return dataDir_; }

  // Builds a scene at once, as the program does at start-up.
  void Load(std::string_view scene);
  void RunFrames(int frames);
  // Runs whole frames until at least `seconds` of game time have passed.
  void RunSeconds(double seconds);
  // A horizontal swipe: press, move and release over three frames (pixels, bottom-left origin).
  void Swipe(float fromX, float toX, float y = 480.0F);

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace skyhop::testing_support
