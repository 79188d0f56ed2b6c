#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"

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

}  // namespace
}  // namespace skyhop
