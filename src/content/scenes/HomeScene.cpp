#include "content/scenes/HomeScene.h"

#include <memory>

#include "content/art/CharacterStage.h"
#include "content/art/CharacterTemplates.h"
#include "content/data/GameData.h"
#include "content/scenes/SharedServices.h"
#include "content/scenes/ShowcaseSetting.h"
#include "content/scenes/WarmUp.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "views/HomeManager.h"
#include "views/LoadingManager.h"

namespace skyhop {

namespace {
// The preview stands at the origin, a little below the middle of a portrait screen; the
// camera looks at it from the side the carousel's camera uses.
constexpr glm::vec3 kHomeCameraPosition{100.0F, 20.0F, 0.0F};
constexpr glm::vec3 kHomeCameraTarget{0.0F, 1.0F, 0.0F};
}  // namespace

void BuildHomeScene(Engine& engine, const GameData& data) {
  (void)AddSharedServices(engine, data);
  AddShowcaseSetting(engine, kHomeCameraPosition, kHomeCameraTarget);

  AddStageMesh(engine, "Stand", character_stage::Spotlight());
  AddShowcaseLandscape(engine);
  GameObject& preview = engine.CreateObject("Preview");
  preview.GetTransform().SetLocalScale(glm::vec3(character_templates::kShowcaseScale));
  auto& filter = preview.AddComponent<MeshFilter>(nullptr);
  auto& renderer = preview.AddComponent<MeshRenderer>(std::make_shared<Material>(Color{}));
  auto& manager = engine.CreateObject("HomeManager").AddComponent<HomeManager>();
  manager.meshFilter = filter;
  manager.meshRenderer = renderer;
  manager.listLevelConfiguration = data.levels;
}

void BuildLoadingScene(Engine& engine, const GameData& data) {
  (void)AddSharedServices(engine, data);
  AddShowcaseSky(engine);
  engine.CreateObject("Main Camera").AddComponent<Camera>();
  engine.CreateObject("LoadingManager").AddComponent<LoadingManager>();
  // The bar's frames have time to spare: two glyphs each.
  AddWarmUp(engine, 2);
}

}  // namespace skyhop
