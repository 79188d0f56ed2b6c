#include "content/scenes/IngameScene.h"

#include <string>

#include "common/EnumNames.h"
#include "common/GameLayers.h"
#include "content/art/CharacterTemplates.h"
#include "content/art/EffectTemplates.h"
#include "content/art/LevelArt.h"
#include "content/art/LevelTemplates.h"
#include "content/art/Palette.h"
#include "content/art/PlayerTemplate.h"
#include "content/data/GameData.h"
#include "content/data/TemplateCheck.h"
#include "content/layouts/PauseOverlay.h"
#include "content/scenes/GameOptions.h"
#include "content/scenes/SharedServices.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyBackground.h"
#include "engine/runtime/Engine.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/LevelRecords.h"
#include "services/CharacterContainer.h"

namespace skyhop {

namespace {
constexpr glm::vec3 kCameraOffset{0.0F, 9.0F, -13.0F};
constexpr glm::vec3 kCameraLooksAt{0.0F, 0.0F, 14.0F};
}  // namespace

void BuildIngameScene(Engine& engine, const GameData& data, const GameOptions& options) {
  const CharacterContainer& roster = AddSharedServices(engine, data);

  auto skyMaterial = std::make_shared<Material>();
  skyMaterial->SetName("Background");
  skyMaterial->SetColor(SkyBackground::kTopColor, palette::kSkyTopDefault);
  skyMaterial->SetColor(SkyBackground::kBottomColor, palette::kSkyBottomDefault);
  engine.CreateObject("Sky").AddComponent<SkyBackground>(skyMaterial);

  GameObject& light = engine.CreateObject("Sun");
  light.GetTransform().SetEulerAngles({52.0F, -28.0F, 0.0F});
  light.AddComponent<DirectionalLight>();

  PlayerController& playerController = player_template::MakePlayer(engine);
  if (!roster.CharacterInforControllers().empty()) {
    playerController.listCharacterLook = character_templates::LooksOf(roster);
  }

  // Behind and above the player, looking down the run; the follow keeps this offset.
  GameObject& camera = engine.CreateObject("Main Camera");
  camera.GetTransform().SetPosition(kCameraOffset);
  camera.GetTransform().LookAt(kCameraLooksAt);
  camera.AddComponent<Camera>().fieldOfView = 55.0F;
  camera.AddComponent<CameraController>();

  GameObject& templates = engine.CreateObject("Templates");
  auto& pools = engine.CreateObject("PoolManager").AddComponent<PoolManager>();
  pools.platformTemplateConfigurations = level_templates::MakePlatforms(engine, templates, data);
  pools.obstacleControllerTemplates = level_templates::MakeObstacles(engine, templates, data);
  pools.itemControllerTemplates = level_templates::MakeItems(engine, templates);
  effect_templates::MakeEffectManager(engine, templates);
  for (const std::string& problem : MissingTemplates(pools, data)) {
    LogError(problem);
  }

  FinishPlatformController& finish = level_templates::MakeFinish(engine, data);

  auto& run = engine.CreateObject("IngameManager").AddComponent<IngameManager>();
  run.listLevelConfiguration = data.levels;
  run.backgroundMaterial = skyMaterial;
  run.finishPlatformController = finish;
  run.platformLayerMask = GameLayers::kPlatformMask;
  if (options.level) {
    run.testingLevel = *options.level;
  }

  pause_overlay::MakePauseOverlay(engine);

  run.Owner().AddComponent<LevelRecords>();
}

}  // namespace skyhop
