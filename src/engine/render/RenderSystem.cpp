#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkyBackground.h"
#include "engine/render/WorldText.h"

namespace skyhop {

RenderSystem::RenderSystem(TextSystem& text, PassClock& passes) : text_(text), passes_(passes) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(Camera& camera) {
  cameras_.Add(camera);
}

void RenderSystem::Remove(Camera& camera) {
  cameras_.Remove(camera);
}

void RenderSystem::Add(MeshRenderer& renderer) {
  renderers_.Add(renderer);
}

void RenderSystem::Remove(MeshRenderer& renderer) {
  renderers_.Remove(renderer);
}

void RenderSystem::Add(ParticleSystem& system) {
  particleSystems_.Add(system);
}

void RenderSystem::Remove(ParticleSystem& system) {
  particleSystems_.Remove(system);
}

void RenderSystem::Add(WorldText& text) {
  texts_.Add(text);
}

void RenderSystem::Remove(WorldText& text) {
  texts_.Remove(text);
}

void RenderSystem::Add(DirectionalLight& light) {
  lights_.Add(light);
}

void RenderSystem::Remove(DirectionalLight& light) {
  lights_.Remove(light);
}

void RenderSystem::Add(SkyBackground& sky) {
  skies_.Add(sky);
}

void RenderSystem::Remove(SkyBackground& sky) {
  skies_.Remove(sky);
}

Camera* RenderSystem::MainCamera() const {
  for (Camera* camera : cameras_.Items()) {
    if (camera->isMain) {
      return camera;
    }
  }
  return cameras_.First();
}

bool RenderSystem::PrepareGraphics() {
  if (renderer_ == nullptr && !graphicsFailed_) {
    renderer_ = SceneRenderer::Create();
    graphicsFailed_ = renderer_ == nullptr;
  }
  return renderer_ != nullptr;
}

void RenderSystem::WarmUpGraphics() {
  // A program that does not build is found again, and said, by the first frame's draw.
  if (PrepareGraphics()) {
    (void)renderer_->WarmUp();
  }
}

int RenderSystem::ProgramsBuilt() const {
  return renderer_ != nullptr ? renderer_->ProgramsBuilt() : 0;
}

bool RenderSystem::Draw(int width, int height, const Color& veil) {
  if (!PrepareGraphics()) {
    return false;
  }
  if (!renderer_->Draw(*this, width, height, veil)) {
    graphicsFailed_ = true;
    renderer_.reset();
    return false;
  }
  return true;
}

}  // namespace skyhop
