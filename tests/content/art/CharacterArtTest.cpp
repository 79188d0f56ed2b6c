#include <gtest/gtest.h>

#include "content/art/CharacterArt.h"
#include "content/data/GameData.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

// The player wears these bodies on the same spot as its own: each must stand on the shared
// floor and be about the player's size, or it would sink into platforms or hang over the lane.
TEST(CharacterArtTest, EveryShippedBodyStandsOnTheFloorAtAboutThePlayersSize) {
  const auto& roster = testing_support::GameHarness::Data().characters;
  ASSERT_GE(roster.size(), 10U);
  for (const CharacterDescription& character : roster) {
    const Bounds bounds = character_art::BuildBody(character)->ComputeBounds();
    EXPECT_NEAR(bounds.min.y, character_art::kFeetLevel, 1e-5F) << character.name;
    EXPECT_GE(bounds.Size().y, 0.8F) << character.name;
    EXPECT_LE(bounds.Size().y, 1.6F) << character.name;
    EXPECT_LE(bounds.Size().x, 1.3F) << character.name;
    EXPECT_LE(bounds.Size().z, 1.4F) << character.name;
  }
}

TEST(CharacterArtTest, APartIsPaintedItsColourAndFillsItsSize) {
  CharacterDescription character;
  character.parts.push_back({CharacterShape::CYLINDER,
                             {0.6F, 1.0F, 0.4F},
                             {0.2F, 0.0F, 0.0F},
                             {},
                             {1.0F, 0.0F, 0.0F, 1.0F}});
  const auto body = character_art::BuildBody(character);
  const Bounds bounds = body->ComputeBounds();
  EXPECT_NEAR(bounds.min.x, -0.1F, 1e-4F);
  EXPECT_NEAR(bounds.max.x, 0.5F, 1e-4F);
  EXPECT_NEAR(bounds.Size().z, 0.4F, 1e-2F);
  for (const glm::vec4& colour : body->colors) {
    EXPECT_EQ(colour, glm::vec4(1.0F, 0.0F, 0.0F, 1.0F));
  }
}

}  // namespace
}  // namespace skyhop
