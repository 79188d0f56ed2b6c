#include "content/scenes/CharacterScene.h"

#include <memory>

#include "content/art/CharacterStage.h"
#include "content/art/Palette.h"
#include "content/data/GameData.h"
#include "content/scenes/SharedServices.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyBackground.h"
#include "engine/runtime/Engine.h"
#include "views/CharacterManager.h"

namespace skyhop {

namespace {

// The camera stands off to +x (so +z, where a rightward drag sends the row, is screen right),
// a little above the characters' heads, looking down at the centre of the row.
constexpr glm::vec3 kCameraPosition{105.0F, 17.0F, 0.0F};
constexpr glm::vec3 kCameraTarget{0.0F, 7.0F, 0.0F};
constexpr float kFieldOfView = 36.0F;

void AddMesh(Engine& engine, const char* name, std::shared_ptr<const Mesh> mesh, bool lit = true) {
  GameObject& object = engine.CreateObject(name);
  object.AddComponent<MeshFilter>(std::move(mesh));
  auto material = std::make_shared<Material>(Color{});
  material->SetLit(lit);
  object.AddComponent<MeshRenderer>(std::move(material));
}

}  // namespace

void BuildCharacterScene(Engine& engine, const GameData& data) {
  AddSharedServices(engine, data);

  auto sky = std::make_shared<Material>();
  sky->SetName("Background");
  sky->SetColor(SkyBackground::kTopColor, palette::kShowcaseSkyTop);
  sky->SetColor(SkyBackground::kBottomColor, palette::kShowcaseSkyBottom);
  auto& background = engine.CreateObject("Sky").AddComponent<SkyBackground>(sky);
  // Far hills, clouds and the edge of the cloud sea melt into the sky.
  background.fogStart = 140.0F;
  background.fogEnd = 520.0F;

  GameObject& sun = engine.CreateObject("Sun");
  sun.GetTransform().SetEulerAngles({40.0F, -120.0F, 0.0F});
  sun.AddComponent<DirectionalLight>();

  GameObject& camera = engine.CreateObject("Main Camera");
  camera.GetTransform().SetPosition(kCameraPosition);
  camera.GetTransform().LookAt(kCameraTarget);
  camera.AddComponent<Camera>().fieldOfView = kFieldOfView;

  AddMesh(engine, "Podium", character_stage::Podium());
  AddMesh(engine, "Spotlight", character_stage::Spotlight());
  AddMesh(engine, "Hills", character_stage::Hills());
  AddMesh(engine, "Clouds", character_stage::Clouds(), false);

  engine.CreateObject("CharacterManager").AddComponent<CharacterManager>();
}

}  // namespace skyhop
