#include "content/scenes/IngameScene.h"

#include <string>
#include <utility>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/RunReport.h"
#include "autopilot/ScreenPilot.h"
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
#include "player/FlyThroughPilot.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/LevelRecords.h"
#include "run/LevelReport.h"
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
  GameObject& player = playerController.Owner();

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

  if (options.autoplay || options.reportRun) {
    auto& report = run.Owner().AddComponent<RunReport>();
    report.output = options.report;
    report.seed = options.seed;
    report.lingerSeconds = options.autoplayLingerSeconds;
    report.quitAtEnd = false;  // the run goes on to its screens; the screen pilot or replay ends it
    report.withBank = options.autoplayLevels > 0;
  }
  if (options.autoplay) {
    auto& pilot = engine.CreateObject("Autopilot").AddComponent<Autopilot>();
    pilot.skill = *options.autoplay;
    pilot.seed = options.seed;
    auto& screens = pilot.Owner().AddComponent<ScreenPilot>();
    screens.acceptRevive = options.autoplayRevive;
    screens.claimCoins = options.autoplayClaim;
    screens.lingerSeconds = options.autoplayLingerSeconds;
    screens.quitWhenDone = options.autoplayLevels == 0;
    screens.claimLog = options.claimLog;
  }

  if (options.flyThrough) {
    auto& pilot = player.AddComponent<FlyThroughPilot>();
    LevelReport* report = nullptr;
    if (options.report) {
      report = &run.Owner().AddComponent<LevelReport>();
      report->output = options.report;
    }
    Ref<LevelReport> reportRef(report);
    pilot.onFinished = [&engine, reportRef] {
      if (LevelReport* writer = reportRef.Get()) {
        writer->WriteSummary(engine.Clock().FrameCount());
      }
      engine.RequestQuit();
    };
  }
}

}  // namespace skyhop
