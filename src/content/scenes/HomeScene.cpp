#include "content/scenes/HomeScene.h"

#include <memory>

#include "content/art/CharacterStage.h"
#include "content/art/CharacterTemplates.h"
#include "content/art/Palette.h"
#include "content/scenes/SharedServices.h"
#include "content/scenes/WarmUp.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyBackground.h"
#include "engine/runtime/Engine.h"
#include "views/HomeManager.h"
#include "views/LoadingManager.h"

namespace skyhop {

namespace {
// The preview stands at the origin, a little below the middle of a portrait screen; the
// camera looks at it from the side the carousel's camera uses.
constexpr glm::vec3 kCameraPosition{100.0F, 20.0F, 0.0F};
constexpr glm::vec3 kCameraTarget{0.0F, 1.0F, 0.0F};
constexpr float kFieldOfView = 36.0F;

void AddSky(Engine& engine) {
  auto sky = std::make_shared<Material>();
  sky->SetName("Background");
  sky->SetColor(SkyBackground::kTopColor, palette::kShowcaseSkyTop);
  sky->SetColor(SkyBackground::kBottomColor, palette::kShowcaseSkyBottom);
  auto& background = engine.CreateObject("Sky").AddComponent<SkyBackground>(sky);
  background.fogStart = 140.0F;
  background.fogEnd = 520.0F;
}

GameObject& AddMesh(Engine& engine, const char* name, std::shared_ptr<const Mesh> mesh,
                    bool lit = true) {
  GameObject& object = engine.CreateObject(name);
  object.AddComponent<MeshFilter>(std::move(mesh));
  auto material = std::make_shared<Material>(Color{});
  material->SetLit(lit);
  object.AddComponent<MeshRenderer>(std::move(material));
  return object;
}
}  // namespace

void BuildHomeScene(Engine& engine, const GameData& data) {
  (void)AddSharedServices(engine, data);
  AddSky(engine);
  GameObject& sun = engine.CreateObject("Sun");
  sun.GetTransform().SetEulerAngles({40.0F, -120.0F, 0.0F});
  sun.AddComponent<DirectionalLight>();
  GameObject& camera = engine.CreateObject("Main Camera");
  camera.GetTransform().SetPosition(kCameraPosition);
  camera.GetTransform().LookAt(kCameraTarget);
  camera.AddComponent<Camera>().fieldOfView = kFieldOfView;

  AddMesh(engine, "Stand", character_stage::Spotlight());
  AddMesh(engine, "Hills", character_stage::Hills());
  AddMesh(engine, "Clouds", character_stage::Clouds(), false);
  GameObject& preview = engine.CreateObject("Preview");
  preview.GetTransform().SetLocalScale(glm::vec3(character_templates::kShowcaseScale));
  auto& filter = preview.AddComponent<MeshFilter>(nullptr);
  auto& renderer = preview.AddComponent<MeshRenderer>(std::make_shared<Material>(Color{}));
  auto& manager = engine.CreateObject("HomeManager").AddComponent<HomeManager>();
  manager.meshFilter = filter;
  manager.meshRenderer = renderer;
}

void BuildLoadingScene(Engine& engine, const GameData& data) {
  (void)AddSharedServices(engine, data);
  AddSky(engine);
  engine.CreateObject("Main Camera").AddComponent<Camera>();
  engine.CreateObject("LoadingManager").AddComponent<LoadingManager>();
  // The bar's frames have time to spare: two glyphs each.
  AddWarmUp(engine, 2);
}

}  // namespace skyhop
