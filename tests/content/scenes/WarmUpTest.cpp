#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/text/GlyphWarmUp.h"
#include "engine/ui/SpriteWarmUp.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

class HeadlessWarmUpTest : public testing::TestWithParam<std::string> {};

// Glyphs and the screens' pictures are painted ahead for the frames that will show them; a
// headless game shows none, so it paints none of them.
TEST_P(HeadlessWarmUpTest, PaintsNoGlyphAndNoPictureAhead) {
  GameHarness game;
  game.Load(GetParam());
  game.RunFrames(30);
  EXPECT_TRUE(game.GetEngine().Objects().FindComponents<GlyphWarmUp>().empty());
  EXPECT_TRUE(game.GetEngine().Objects().FindComponents<SpriteWarmUp>().empty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, HeadlessWarmUpTest, testing::Values("Intro", "Home", "Ingame"));

}  // namespace
}  // namespace skyhop
