#include "content/scenes/CharacterScene.h"

#include <memory>

#include "content/art/CharacterStage.h"
#include "content/data/GameData.h"
#include "content/scenes/SharedServices.h"
#include "content/scenes/ShowcaseSetting.h"
#include "engine/runtime/Engine.h"
#include "views/CharacterManager.h"

namespace skyhop {

namespace {

// The camera stands off to +x (so +z, where a rightward drag sends the row, is screen right),
// a little above the characters' heads, looking down at the centre of the row.
constexpr glm::vec3 kCameraPosition{105.0F, 17.0F, 0.0F};
constexpr glm::vec3 kCameraTarget{0.0F, 7.0F, 0.0F};
}  // namespace

void BuildCharacterScene(Engine& engine, const GameData& data) {
  AddSharedServices(engine, data);
  AddShowcaseSetting(engine, kCameraPosition, kCameraTarget);

  AddStageMesh(engine, "Podium", character_stage::Podium());
  AddStageMesh(engine, "Spotlight", character_stage::Spotlight());
  AddShowcaseLandscape(engine);

  engine.CreateObject("CharacterManager").AddComponent<CharacterManager>();
}

}  // namespace skyhop
