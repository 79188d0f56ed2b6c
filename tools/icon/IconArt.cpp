#include "IconArt.h"

#include <memory>

#include "content/art/LevelArt.h"
#include "content/art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyBackground.h"
#include "engine/runtime/Engine.h"

namespace skyhop::icon {

namespace {

// A sky a shade deeper than the first level's, so the icon holds its own on light panels.
constexpr Color kSkyTop{0.24F, 0.62F, 0.96F, 1.0F};
constexpr Color kSkyBottom{0.78F, 0.92F, 1.0F, 1.0F};

void AddArt(Engine& engine, std::shared_ptr<const Mesh> mesh, const glm::vec3& position,
            const glm::vec3& eulerDegrees, float scale = 1.0F) {
  GameObject& object = engine.CreateObject("IconArt");
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetEulerAngles(eulerDegrees);
  object.GetTransform().SetLocalScale(glm::vec3(scale));
  object.AddComponent<MeshFilter>(std::move(mesh));
  // White material: the meshes carry the game's colours in their vertices.
  object.AddComponent<MeshRenderer>(std::make_shared<Material>(Color{1.0F, 1.0F, 1.0F, 1.0F}));
}

}  // namespace

Camera& BuildIconScene(Engine& engine) {
  auto skyMaterial = std::make_shared<Material>();
  skyMaterial->SetColor(SkyBackground::kTopColor, kSkyTop);
  skyMaterial->SetColor(SkyBackground::kBottomColor, kSkyBottom);
  engine.CreateObject("Sky").AddComponent<SkyBackground>(std::move(skyMaterial)).fogEnabled = false;

  GameObject& sun = engine.CreateObject("Sun");
  sun.GetTransform().LookAt({-0.45F, -1.0F, 0.6F});
  sun.AddComponent<DirectionalLight>();

  // The platform runs away from the viewer; the character hops across from the left lane.
  AddArt(engine, level_art::PlatformSlab(PlatformType::GREEN, 9.0F), {0.0F, 0.0F, 3.0F}, {});
  AddArt(engine, level_art::PlayerBody(), {-0.9F, 2.1F, 0.8F}, {-10.0F, 150.0F, 22.0F}, 1.3F);
  AddArt(engine, level_art::Coin(), {1.0F, 1.0F, 3.4F}, {0.0F, 20.0F, 0.0F}, 1.0F);

  GameObject& eye = engine.CreateObject("Camera");
  eye.GetTransform().SetPosition({3.4F, 4.6F, -8.0F});
  eye.GetTransform().LookAt({-0.2F, 0.8F, 2.4F});
  Camera& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 36.0F;
  return camera;
}

}  // namespace skyhop::icon
