#include "content/scenes/CharacterScene.h"

#include <array>
#include <memory>

#include "content/art/CharacterStage.h"
#include "content/art/Palette.h"
#include "content/data/GameData.h"
#include "content/scenes/SharedServices.h"
#include "content/scenes/ShowcaseSetting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "views/CharacterManager.h"

namespace skyhop {

namespace {

// The camera stands off to +x (so +z, where a rightward drag sends the row, is screen right),
// a little above the characters' heads, looking down at the centre of the row.
constexpr glm::vec3 kCharacterCameraPosition{105.0F, 17.0F, 0.0F};
constexpr glm::vec3 kCharacterCameraTarget{0.0F, 7.0F, 0.0F};

// Confetti thrown up from the feet of the centred character when it is bought; sized for the
// camera's distance from the row.
void AddUnlockConfetti(Engine& engine, CharacterManager& carousel) {
  GameObject& confetti = engine.CreateObject("UnlockConfetti");
  confetti.GetTransform().SetPosition({-2.0F, 4.0F, 0.0F});
  constexpr std::array<std::array<Color, 2>, 3> kColours{
      {{palette::kCoinGold, palette::kMagnetRed},
       {palette::kShieldBlue, palette::kPlayerBody},
       {palette::kIceBody, palette::kFinishStripeLight}}};
  for (const auto& pair : kColours) {
    auto& burst = confetti.AddComponent<ParticleSystem>();
    burst.main.duration = 1.0F;
    burst.main.startLifetime = {1.6F, 2.4F};
    burst.main.startSpeed = {30.0F, 42.0F};
    burst.main.startSize = {1.3F, 2.2F};
    burst.main.startColor = {pair[0], pair[1]};
    burst.main.angularVelocity = {-360.0F, 360.0F};
    burst.main.gravity = {0.0F, -35.0F, 0.0F};
    burst.main.drag = 0.3F;
    burst.main.maxParticles = 120;
    burst.emission.rateOverTime = 0.0F;
    burst.emission.bursts = {ParticleBurst{0.0F, 40, 60, 1, 0.1F}};
    burst.shape.type = EmitShape::Cone;
    burst.shape.angle = 40.0F;
    burst.shape.radius = 3.0F;
    burst.shape.rotation = {-90.0F, 0.0F, 0.0F};
    carousel.unlockConfettiEffects.emplace_back(burst);
  }
}
}  // namespace

void BuildCharacterScene(Engine& engine, const GameData& data) {
  AddSharedServices(engine, data);
  AddShowcaseSetting(engine, kCharacterCameraPosition, kCharacterCameraTarget);

  AddStageMesh(engine, "Podium", character_stage::Podium());
  AddStageMesh(engine, "Spotlight", character_stage::Spotlight());
  AddShowcaseLandscape(engine);

  auto& carousel = engine.CreateObject("CharacterManager").AddComponent<CharacterManager>();
  AddUnlockConfetti(engine, carousel);
}

}  // namespace skyhop
