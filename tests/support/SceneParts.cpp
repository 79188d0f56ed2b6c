#include "support/SceneParts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyBackground.h"
#include "engine/runtime/Engine.h"

namespace skyhop::testing_support {

Camera& AddCamera(Engine& engine, const glm::vec3& position, const glm::vec3& target) {
  GameObject& object = engine.CreateObject("Camera");
  object.GetTransform().SetPosition(position);
  object.GetTransform().LookAt(target);
  return object.AddComponent<Camera>();
}

MeshRenderer& AddMesh(Engine& engine, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<Material> material, const glm::vec3& position,
                      const glm::vec3& eulerDegrees, const glm::vec3& scale) {
  GameObject& object = engine.CreateObject("Mesh");
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetEulerAngles(eulerDegrees);
  object.GetTransform().SetLocalScale(scale);
  object.AddComponent<MeshFilter>(std::move(mesh));
  return object.AddComponent<MeshRenderer>(std::move(material));
}

SkyBackground& AddSky(Engine& engine, const Color& top, const Color& bottom, bool fog) {
  auto material = std::make_shared<Material>();
  material->SetColor(SkyBackground::kTopColor, top);
  material->SetColor(SkyBackground::kBottomColor, bottom);
  auto& sky = engine.CreateObject("Sky").AddComponent<SkyBackground>(std::move(material));
  sky.fogEnabled = fog;
  return sky;
}

void AddLight(Engine& engine, const glm::vec3& direction) {
  GameObject& object = engine.CreateObject("Sun");
  object.GetTransform().LookAt(direction);
  object.AddComponent<DirectionalLight>();
}

std::shared_ptr<Material> FlatMaterial(const Color& color, BlendMode blend) {
  auto material = std::make_shared<Material>(color, blend);
  material->SetLit(false);
  material->SetFogged(false);
  return material;
}

Color32 PixelAt(const FrameImage& image, float x, float y) {
  const int column = std::clamp(static_cast<int>(std::floor(x)), 0, image.width - 1);
  const int rowFromBottom = std::clamp(static_cast<int>(std::floor(y)), 0, image.height - 1);
  return image.At(column, image.height - 1 - rowFromBottom);
}

Color32 PixelAtWorld(const FrameImage& image, const Camera& camera, const glm::vec3& world) {
  const glm::vec3 screen = camera.WorldToScreen(world);
  return PixelAt(image, screen.x, screen.y);
}

}  // namespace skyhop::testing_support
