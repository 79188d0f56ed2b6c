#include "content/art/LevelTemplates.h"

#include <string>

#include "common/EnumNames.h"
#include "common/GameLayers.h"
#include "content/art/LevelArt.h"
#include "content/art/Palette.h"
#include "content/data/GameData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "engine/runtime/Engine.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/PlatformController.h"
#include "level_objects/SpinnerRotator.h"

namespace skyhop::level_templates {

namespace {

// Vertex colours carry the look; the material only lights them.
std::shared_ptr<Material> VertexColoured() {
  return std::make_shared<Material>(Color{});
}

MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<Material> material) {
  object.AddComponent<MeshFilter>(std::move(mesh));
  return object.AddComponent<MeshRenderer>(std::move(material));
}

GameObject& Template(Engine& engine, std::string name, GameObject& holder) {
  GameObject& object = engine.CreateObject(std::move(name), &holder);
  object.SetActive(false);
  return object;
}

glm::vec3 Extent(const GameData& data, ObstacleType kind) {
  const ObstacleSizeTable::Entry& size = data.obstacleSizes.Size(kind);
  return {size.width, size.height, size.depth};
}

ParticleSystem& AddEmbers(GameObject& object, const glm::vec3& extent) {
  auto& embers = object.AddComponent<ParticleSystem>();
  embers.main.looping = true;
  embers.main.playOnEnable = true;
  embers.main.startLifetime = {0.5F, 0.9F};
  embers.main.startSpeed = {1.0F, 2.2F};
  embers.main.startSize = {0.12F, 0.24F};
  embers.main.startColor = {palette::kFireInner, palette::kFireOuter};
  embers.main.gravity = {0.0F, 1.5F, 0.0F};
  embers.main.maxParticles = 40;
  embers.emission.rateOverTime = 18.0F;
  embers.shape.type = EmitShape::Box;
  embers.shape.boxSize = {extent.x * 0.9F, 0.2F, extent.z * 0.6F};
  embers.shape.position = {0.0F, extent.y * 0.5F, 0.0F};
  embers.look.blend = BlendMode::Additive;
  return embers;
}

}  // namespace

std::vector<PlatformTemplateConfiguration> MakePlatforms(Engine& engine, GameObject& holder,
                                                         const GameData& data) {
  std::vector<PlatformTemplateConfiguration> looks;
  for (const PlatformType look : AllEnumValues<PlatformType>()) {
    PlatformTemplateConfiguration configuration;
    configuration.platformType = look;
    const std::shared_ptr<Material> material = VertexColoured();
    material->SetName(std::string(EnumName(look)));
    for (const PlatformSize size : AllEnumValues<PlatformSize>()) {
      const float length = data.platformSizes.Length(size);
      GameObject& object = Template(
          engine, "Platform " + std::string(EnumName(look)) + " " + std::string(EnumName(size)),
          holder);
      object.SetLayer(GameLayers::kPlatform);
      MeshRenderer& renderer = AddMesh(object, level_art::PlatformSlab(look, length), material);
      object.AddComponent<BoxCollider>(
          glm::vec3(0.0F, -level_art::kPlatformThickness * 0.5F, 0.0F),
          glm::vec3(level_art::kPlatformWidth, level_art::kPlatformThickness, length));
      auto& platform = object.AddComponent<PlatformController>();
      platform.platformType = look;
      platform.platformSize = size;
      platform.meshRenderer = renderer;
      configuration.platformControllerTemplates.emplace_back(platform);
    }
    looks.push_back(std::move(configuration));
  }
  return looks;
}

std::vector<Ref<ObstacleController>> MakeObstacles(Engine& engine, GameObject& holder,
                                                   const GameData& data) {
  std::vector<Ref<ObstacleController>> templates;
  const std::shared_ptr<Material> material = VertexColoured();
  for (const ObstacleType kind : AllEnumValues<ObstacleType>()) {
    const glm::vec3 extent = Extent(data, kind);
    GameObject& object = Template(engine, std::string(EnumName(kind)), holder);
    object.SetLayer(GameLayers::kObstacle);
    switch (kind) {
      case ObstacleType::SPIKE_OBSTACLE:
        AddMesh(object, level_art::SpikeRow(extent), material);
        break;
      case ObstacleType::SPINNER_OBSTACLE: {
        AddMesh(object, level_art::SpinnerHub(extent), material);
        GameObject& blade = engine.CreateObject("Blade", &object);
        blade.SetLayer(GameLayers::kObstacle);
        blade.GetTransform().SetLocalPosition({0.0F, level_art::SpinnerBladeHeight(extent), 0.0F});
        AddMesh(blade, level_art::SpinnerBlade(extent), material).SetCastsBlobShadow(true);
        object.AddComponent<SpinnerRotator>().spinnerTrans = blade;
        break;
      }
      case ObstacleType::FIRE_OBSTACLE:
        AddMesh(object, level_art::FireBowl(extent), material);
        AddEmbers(object, extent);
        break;
      case ObstacleType::ICE_OBSTACLE:
        AddMesh(object, level_art::IceBlock(extent), material);
        break;
    }
    object.AddComponent<BoxCollider>(glm::vec3(0.0F, extent.y * 0.5F, 0.0F), extent);
    auto& obstacle = object.AddComponent<ObstacleController>();
    obstacle.obstacleType = kind;
    obstacle.obstacleSize = extent;
    templates.emplace_back(obstacle);
  }
  return templates;
}

std::vector<Ref<ItemController>> MakeItems(Engine& engine, GameObject& holder) {
  // Items hover at the player's chest height, where they read at a glance.
  constexpr float kHoverHeight = 0.9F;
  const std::shared_ptr<Material> material = VertexColoured();
  std::vector<Ref<ItemController>> templates;
  const std::pair<ItemType, std::shared_ptr<const Mesh>> kinds[] = {
      {ItemType::COIN, level_art::Coin()},
      {ItemType::MAGNET, level_art::Magnet()},
      {ItemType::SHIELD, level_art::Shield()}};
  for (const auto& [type, mesh] : kinds) {
    GameObject& object = Template(engine, std::string(EnumName(type)), holder);
    GameObject& art = engine.CreateObject("Art", &object);
    art.GetTransform().SetLocalPosition({0.0F, kHoverHeight, 0.0F});
    MeshRenderer& renderer = AddMesh(art, mesh, material);
    renderer.SetCastsBlobShadow(true);
    auto& item = object.AddComponent<ItemController>();
    item.itemType = type;
    item.meshRenderer = renderer;
    item.playerLayerMask = GameLayers::kPlayerMask;
    templates.emplace_back(item);
  }
  return templates;
}

FinishPlatformController& MakeFinish(Engine& engine, const GameData& data) {
  const float hugeLength = data.platformSizes.Length(PlatformSize::HUGE);
  GameObject& root = engine.CreateObject("Finish");
  root.SetActive(false);
  auto& finish = root.AddComponent<FinishPlatformController>();

  // The finish area lies beyond the finish point, so the line is where the approach ends.
  GameObject& area = engine.CreateObject("Huge Platform", &root);
  area.SetLayer(GameLayers::kFinish);
  area.GetTransform().SetLocalPosition({0.0F, 0.0F, hugeLength * 0.5F});
  AddMesh(area, level_art::PlatformSlab(PlatformType::WHITE, hugeLength), VertexColoured());
  // The finish is felt by the body crossing the line, not by standing on the slab: its volume
  // reaches from the slab's underside up through the body's height.
  constexpr float kFinishVolumeHeight = 3.0F;
  const float volumeHeight = level_art::kPlatformThickness + kFinishVolumeHeight;
  area.AddComponent<BoxCollider>(glm::vec3(0.0F, kFinishVolumeHeight - volumeHeight * 0.5F, 0.0F),
                                 glm::vec3(level_art::kPlatformWidth, volumeHeight, hugeLength));
  finish.hugePlatformsTrans.emplace_back(area);

  GameObject& arch = engine.CreateObject("Arch", &root);
  arch.SetLayer(GameLayers::kFinish);
  arch.GetTransform().SetLocalPosition({0.0F, 0.0F, 1.0F});
  AddMesh(arch, level_art::FinishArch(), VertexColoured());

  GameObject& sign = engine.CreateObject("Next Level Sign", &root);
  sign.GetTransform().SetLocalPosition({0.0F, 5.2F, 1.0F});
  auto& label = sign.AddComponent<WorldText>();
  label.text = FinishPlatformController::kNextLevelPrefix;
  label.color = palette::kFinishStripeLight;
  label.height = 0.9F;
  label.fogged = false;
  finish.nextLevelText = label;

  GameObject& confetti = engine.CreateObject("Confetti", &root);
  confetti.GetTransform().SetLocalPosition({0.0F, 4.0F, 1.0F});
  const Color colours[][2] = {{palette::kCoinGold, palette::kMagnetRed},
                              {palette::kShieldBlue, palette::kPlayerBody},
                              {palette::kIceBody, palette::kFinishStripeLight}};
  for (const auto& pair : colours) {
    auto& burst = confetti.AddComponent<ParticleSystem>();
    burst.main.duration = 1.5F;
    burst.main.startLifetime = {1.6F, 2.6F};
    burst.main.startSpeed = {6.0F, 12.0F};
    burst.main.startSize = {0.18F, 0.32F};
    burst.main.startColor = {pair[0], pair[1]};
    burst.main.angularVelocity = {-360.0F, 360.0F};
    burst.main.gravity = {0.0F, -9.0F, 0.0F};
    burst.main.drag = 0.8F;
    burst.main.maxParticles = 160;
    burst.emission.rateOverTime = 0.0F;
    burst.emission.bursts = {ParticleBurst{0.0F, 50, 70, 1, 0.1F}};
    burst.shape.type = EmitShape::Cone;
    burst.shape.angle = 35.0F;
    burst.shape.radius = 3.0F;
    burst.shape.rotation = {-90.0F, 0.0F, 0.0F};
    finish.confettiEffects.emplace_back(burst);
  }
  finish.confettiEffectsTrans = confetti;
  return finish;
}

}  // namespace skyhop::level_templates
