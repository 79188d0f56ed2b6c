/*
 * Checks how painting sprites is spread over frames: two blank pictures with a null between them
 * are warmed up for five frames, and the rows painted so far are noted after each frame.
 */
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteWarmUp.h"

namespace skyhop {
namespace {

// The painter callback writes nothing, since only the number of rows counts here.
std::shared_ptr<const Sprite> Blank(int height) {
  return Sprite::Painted(
      4, height, [](int, std::span<std::uint8_t>) {}, "blank");
}

TEST(SpriteWarmUpTest, LeavesItsFirstFrameAloneThenPaintsItsShareEachFrameUntilAllAreWhole) {
  Engine engine{EngineConfig{}};
  auto& warmUp = engine.CreateObject("Warm-up").AddComponent<SpriteWarmUp>();
  const std::shared_ptr<const Sprite> first = Blank(5);
  const std::shared_ptr<const Sprite> second = Blank(4);
  warmUp.sprites = {first, nullptr, second};
  warmUp.rowsPerFrame = 3;

  std::vector<std::vector<int>> painted;
  // In the third frame, two rows finish the first picture (3 + 2 = 5) and one goes to the second.
  for (int frame = 0; frame < 5; ++frame) {
    engine.RunFrame();
    painted.push_back({first->PaintedRows(), second->PaintedRows()});
  }

  // Three rows a frame carry over from one picture to the next; a missing one is skipped.
  EXPECT_EQ(painted, (std::vector<std::vector<int>>{{0, 0}, {3, 0}, {5, 1}, {5, 4}, {5, 4}}));
  EXPECT_TRUE(warmUp.IsDone());
}

}  // namespace
}  // namespace skyhop
