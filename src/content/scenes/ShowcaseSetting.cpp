#include "content/scenes/ShowcaseSetting.h"

#include <utility>

#include "content/art/CharacterStage.h"
#include "content/art/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyBackground.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

namespace {
// Home's preview and the carousel frame their characters through the same lens.
constexpr float kFieldOfView = 36.0F;
}  // namespace

void AddShowcaseSky(Engine& engine) {
  auto sky = std::make_shared<Material>();
  sky->SetName("Background");
  sky->SetColor(SkyBackground::kTopColor, palette::kShowcaseSkyTop);
  sky->SetColor(SkyBackground::kBottomColor, palette::kShowcaseSkyBottom);
  auto& background = engine.CreateObject("Sky").AddComponent<SkyBackground>(sky);
  // Far hills, clouds and the edge of the cloud sea melt into the sky.
  background.fogStart = 140.0F;
  background.fogEnd = 520.0F;
}

void AddShowcaseSetting(Engine& engine, glm::vec3 cameraPosition, glm::vec3 cameraTarget) {
  AddShowcaseSky(engine);
  GameObject& sun = engine.CreateObject("Sun");
  sun.GetTransform().SetEulerAngles({40.0F, -120.0F, 0.0F});
  sun.AddComponent<DirectionalLight>();
  GameObject& camera = engine.CreateObject("Main Camera");
  camera.GetTransform().SetPosition(cameraPosition);
  camera.GetTransform().LookAt(cameraTarget);
  camera.AddComponent<Camera>().fieldOfView = kFieldOfView;
}

void AddShowcaseLandscape(Engine& engine) {
  AddStageMesh(engine, "Hills", character_stage::Hills());
  AddStageMesh(engine, "Clouds", character_stage::Clouds(), false);
}

void AddStageMesh(Engine& engine, const char* name, std::shared_ptr<const Mesh> mesh, bool lit) {
  GameObject& object = engine.CreateObject(name);
  object.AddComponent<MeshFilter>(std::move(mesh));
  auto material = std::make_shared<Material>(Color{});
  material->SetLit(lit);
  object.AddComponent<MeshRenderer>(std::move(material));
}

}  // namespace skyhop
