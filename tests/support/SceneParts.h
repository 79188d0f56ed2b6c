#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/gfx/FrameImage.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/Material.h"

namespace skyhop {
class Camera;
class Engine;
class GameObject;
class MeshRenderer;
class SkyBackground;
}  // namespace skyhop

// Small builders for the scenes rendering tests look at.
namespace skyhop::testing_support {

// A main camera at `position` looking at `target`.
Camera& AddCamera(Engine& engine, const glm::vec3& position, const glm::vec3& target);
// An object with a mesh and a material.
MeshRenderer& AddMesh(Engine& engine, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<Material> material, const glm::vec3& position,
                      const glm::vec3& eulerDegrees = {}, const glm::vec3& scale = glm::vec3(1.0F));
// The sky gradient, fog off unless asked for.
SkyBackground& AddSky(Engine& engine, const Color& top, const Color& bottom, bool fog = false);
// A sun shining along `direction`.
void AddLight(Engine& engine, const glm::vec3& direction);
// A material that shows its colour exactly (no light, no fog).
std::shared_ptr<Material> FlatMaterial(const Color& color, BlendMode blend = BlendMode::Opaque);

// The pixel of `image` under a screen point (pixels, origin bottom left).
Color32 PixelAt(const FrameImage& image, float x, float y);
// The pixel of `image` where a world point appears through `camera`.
Color32 PixelAtWorld(const FrameImage& image, const Camera& camera, const glm::vec3& world);

}  // namespace skyhop::testing_support
