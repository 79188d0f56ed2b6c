#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnabledComponents.h"
#include "engine/render/SceneBatcher.h"

namespace skyhop {

class Camera;
class DirectionalLight;
class MeshRenderer;
class PassClock;
class ParticleSystem;
class SceneRenderer;
class SkyBackground;
class TextSystem;
class WorldText;

// What the 3D scene draws: its cameras, mesh renderers, particle systems, world text, sun and
// sky register here while active and enabled, as colliders do with physics and canvases with
// the UI, so a frame costs what is drawn and nothing for objects that draw nothing. Draws the
// scene on the windowed backend; headless runs keep the lists and never touch the GPU.
class RenderSystem {
 public:
  // World text draws from `text`'s bold font and glyph atlas; `passes` times the passes of a
  // diagnostic run. Both outlive this.
  RenderSystem(TextSystem& text, PassClock& passes);
  // GPU objects go with the GL context, which is still current here (see Engine).
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Registration, from the components' OnEnable and OnDisable.
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  void Add(WorldText& text);
  void Remove(WorldText& text);
  void Add(DirectionalLight& light);
  void Remove(DirectionalLight& light);
  void Add(SkyBackground& sky);
  void Remove(SkyBackground& sky);

  // The camera the scene is drawn with: the first one marked main, else the first one; null
  // when there is none.
  [[nodiscard]] Camera* MainCamera() const;
  // The first sun and the first sky, or null: they light and back the whole scene.
  [[nodiscard]] const DirectionalLight* Light() const { return lights_.First(); }
  [[nodiscard]] const SkyBackground* Sky() const { return skies_.First(); }
  [[nodiscard]] const std::vector<MeshRenderer*>& Renderers() const { return renderers_.Items(); }
  [[nodiscard]] const std::vector<ParticleSystem*>& ParticleSystems() const {
    return particleSystems_.Items();
  }
  [[nodiscard]] const std::vector<WorldText*>& Texts() const { return texts_.Items(); }
  [[nodiscard]] TextSystem& Text() const { return text_; }
  [[nodiscard]] PassClock& Passes() const { return passes_; }

  // Draws the scene seen by the main camera into the current framebuffer of width × height,
  // every colour as if `veil` (premultiplied: the colour times its cover, and the cover) lay
  // over it; false when the GPU side cannot be built (reported once).
  bool Draw(int width, int height, const Color& veil = {0.0F, 0.0F, 0.0F, 0.0F});
  // What went into the last frame drawn (tests and benchmarks read it).
  [[nodiscard]] const SceneBatcher& Batcher() const { return batcher_; }
  [[nodiscard]] SceneBatcher& Batcher() { return batcher_; }
  // Builds the GPU side and its programs ahead of the first frame, touching nothing else of
  // the scene (it may run on the thread the backend gives the context to).
  void WarmUpGraphics();
  // Scene programs built so far; they are built on the first frame that draws with them.
  [[nodiscard]] int ProgramsBuilt() const;
  // True once the shaders could not be built on this driver (the window then quits).
  [[nodiscard]] bool GraphicsFailed() const { return graphicsFailed_; }

 private:
  // Builds the GPU side on first use; false after one error line when this driver cannot
  // build the shaders.
  bool PrepareGraphics();

  TextSystem& text_;
  PassClock& passes_;
  EnabledComponents<Camera> cameras_;
  EnabledComponents<MeshRenderer> renderers_;
  EnabledComponents<ParticleSystem> particleSystems_;
  EnabledComponents<WorldText> texts_;
  EnabledComponents<DirectionalLight> lights_;
  EnabledComponents<SkyBackground> skies_;
  SceneBatcher batcher_;
  std::unique_ptr<SceneRenderer> renderer_;
  bool graphicsFailed_ = false;
};

}  // namespace skyhop
