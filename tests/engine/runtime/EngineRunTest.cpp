#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"

namespace skyhop {
namespace {

// Counts the frames it draws and the waits that pace them.
class CountingBackend final : public Backend {
 public:
  explicit CountingBackend(int& rendered, int& paced) : rendered_(rendered), paced_(paced) {}
  [[nodiscard]] bool IsHeadless() const override { return true; }
  bool PumpEvents(Pointer& /*input*/, Keyboard& /*keys*/) override { return true; }
  double NextFrameDelta(int /*targetFrameRate*/) override { return 1.0 / 60.0; }
  void Render(const FrameDraw& /*draw*/) override { ++rendered_; }
  void EndFrame(int /*targetFrameRate*/) override { ++paced_; }

 private:
  int& rendered_;
  int& paced_;
};

TEST(EngineRunTest, PacesEveryFrameOfACountedRunButTheLast) {
  int rendered = 0;
  int paced = 0;
  Engine engine(EngineConfig{}, std::make_unique<CountingBackend>(rendered, paced));
  EXPECT_EQ(engine.Run(3), 3);
  EXPECT_EQ(rendered, 3);
  EXPECT_EQ(paced, 2) << "nothing follows the third frame, so nothing waits after it";
  engine.RunFrame();
  EXPECT_EQ(paced, 3) << "a frame run on its own is paced";
}

// Notes, when handed the GPU's work, whether the save was opened yet (it has no GPU to run it on).
class GraphicsWorkBackend final : public Backend {
 public:
  GraphicsWorkBackend(std::filesystem::path save, std::optional<bool>& saveExisted)
      : save_(std::move(save)), saveExisted_(saveExisted) {}
  [[nodiscard]] bool IsHeadless() const override { return true; }
  bool PumpEvents(Pointer& /*input*/, Keyboard& /*keys*/) override { return true; }
  double NextFrameDelta(int /*targetFrameRate*/) override { return 1.0 / 60.0; }
  void PrepareGraphics(std::function<void()> /*work*/) override {
    saveExisted_ = std::filesystem::exists(save_);
  }

 private:
  std::filesystem::path save_;
  std::optional<bool>& saveExisted_;
};

TEST(EngineRunTest, HandsTheGpuItsWorkBeforeTheSaveOpensSoTheCompilerStartsFirst) {
  const testing_support::TempFolder folder;
  const std::filesystem::path save = folder.Path() / KeyValueStore::kFileName;
  EngineConfig config;
  config.dataDir = folder.Path();
  config.workerThreads = true;
  std::optional<bool> saveExisted;
  const Engine engine(config, std::make_unique<GraphicsWorkBackend>(save, saveExisted));
  ASSERT_TRUE(saveExisted.has_value()) << "the engine never handed the GPU's work over";
  EXPECT_FALSE(*saveExisted) << "the save was opened first, and the compiler waited for its disk";
  EXPECT_TRUE(std::filesystem::exists(save)) << "the save is opened all the same";
}

// Holds the GPU's work as a thread of its own would, until the engine waits for it.
class HeldGraphicsWorkBackend final : public Backend {
 public:
  explicit HeldGraphicsWorkBackend(bool& awaited) : awaited_(awaited) {}
  [[nodiscard]] bool IsHeadless() const override { return true; }
  bool PumpEvents(Pointer& /*input*/, Keyboard& /*keys*/) override { return true; }
  double NextFrameDelta(int /*targetFrameRate*/) override { return 1.0 / 60.0; }
  void PrepareGraphics(std::function<void()> /*work*/) override { held_ = true; }
  void FinishGraphics() override { awaited_ = awaited_ || held_; }

 private:
  bool held_ = false;
  bool& awaited_;
};

TEST(EngineRunTest, AnEngineThatGoesBeforeItsFirstFrameWaitsForTheGpusWorkFirst) {
  const testing_support::TempFolder folder;
  EngineConfig config;
  config.dataDir = folder.Path();
  config.workerThreads = true;
  bool awaited = false;
  { const Engine engine(config, std::make_unique<HeldGraphicsWorkBackend>(awaited)); }
  EXPECT_TRUE(awaited) << "the rendering and the UI went while the warm-up work could still use "
                          "them";
}

}  // namespace
}  // namespace skyhop
