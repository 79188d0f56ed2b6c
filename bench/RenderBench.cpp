// The cost of drawing a busy frame: 60 meshes, 400 particles and the sky at 540 x 960.
// Drawing needs an X display. The figure that matters is Mesa's software rasteriser on two
// threads (the slowest machine the game must run on), from the build folder:
// xvfb-run -a -s '-screen 0 1280x2048x24 -noreset' ./skyhop_bench --benchmark_filter=Render
// SKYHOP_BENCH_SCREENSHOT=file.png also saves the measured frame, to look at.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneBatcher.h"
#include "engine/render/SkyBackground.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

constexpr int kMeshes = 60;
constexpr int kParticles = 400;

MeshRenderer& Place(Engine& engine, const std::shared_ptr<const Mesh>& mesh,
                    const std::shared_ptr<Material>& material, const glm::vec3& position,
                    const glm::vec3& euler = {}) {
  GameObject& object = engine.CreateObject("Mesh");
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetEulerAngles(euler);
  object.AddComponent<MeshFilter>(mesh);
  return object.AddComponent<MeshRenderer>(material);
}

// A stretch of a level: platforms in three lanes, coins with blob shadows, obstacles, the
// player, bursts of sparks and confetti in view, the sky with fog.
void BuildScene(Engine& engine) {
  auto skyMaterial = std::make_shared<Material>();
  skyMaterial->SetColor(SkyBackground::kTopColor, {0.35F, 0.62F, 0.95F, 1.0F});
  skyMaterial->SetColor(SkyBackground::kBottomColor, {0.98F, 0.86F, 0.72F, 1.0F});
  engine.CreateObject("Sky").AddComponent<SkyBackground>(skyMaterial);
  GameObject& camera = engine.CreateObject("Camera");
  camera.GetTransform().SetPosition({0.0F, 7.5F, -9.0F});
  camera.GetTransform().LookAt({0.0F, 0.0F, 8.0F});
  camera.AddComponent<Camera>();
  GameObject& sun = engine.CreateObject("Sun");
  sun.GetTransform().LookAt(glm::normalize(glm::vec3(-0.4F, -1.0F, 0.6F)));
  sun.AddComponent<DirectionalLight>();

  const auto platform =
      std::make_shared<const Mesh>(MeshBuilder::RoundedBox({4.0F, 1.0F, 10.0F}, 0.3F, 2));
  const auto coin = std::make_shared<const Mesh>(MeshBuilder::Cylinder(0.4F, 0.12F, 16));
  const auto spike = std::make_shared<const Mesh>(MeshBuilder::Cone(0.5F, 1.2F, 8));
  const auto ball = std::make_shared<const Mesh>(MeshBuilder::Sphere(0.5F, 8, 12));
  const auto platformMaterial = std::make_shared<Material>(Color{0.98F, 0.45F, 0.55F, 1.0F});
  const auto coinMaterial = std::make_shared<Material>(Color{1.0F, 0.82F, 0.15F, 1.0F});
  const auto spikeMaterial = std::make_shared<Material>(Color{0.55F, 0.55F, 0.62F, 1.0F});
  const auto ballMaterial = std::make_shared<Material>(Color{0.7F, 0.5F, 1.0F, 1.0F});
  int placed = 0;
  for (int i = 0; i < 14; ++i, ++placed) {
    const float lane = i % 2 == 0 ? 0.0F : ((i / 2) % 2 == 0 ? 5.0F : -5.0F);
    Place(engine, platform, platformMaterial, {lane, -0.5F, static_cast<float>(i) * 10.0F});
  }
  for (int i = 0; i < 30; ++i, ++placed) {
    const float lane = i % 3 == 0 ? 0.0F : (i % 3 == 1 ? 5.0F : -5.0F);
    Place(engine, coin, coinMaterial, {lane, 1.0F, 3.0F + static_cast<float>(i) * 2.5F},
          {90.0F, static_cast<float>(i) * 17.0F, 0.0F})
        .SetCastsBlobShadow(true);
  }
  for (int i = 0; i < 12; ++i, ++placed) {
    Place(engine, spike, spikeMaterial,
          {-1.2F + static_cast<float>(i % 3) * 1.2F, 0.6F,
           17.0F + static_cast<float>(i / 3) * 20.0F});
  }
  for (; placed < kMeshes; ++placed) {
    Place(engine, ball, ballMaterial, {0.0F, 0.5F, 1.0F + static_cast<float>(placed - 56)})
        .SetCastsBlobShadow(true);
  }

  auto& sparks = engine.CreateObject("Sparks").AddComponent<ParticleSystem>();
  sparks.GetTransform().SetPosition({0.0F, 1.0F, 4.0F});
  sparks.main.startSpeed = {1.0F, 4.0F};
  sparks.main.startSize = {0.2F, 0.4F};
  sparks.main.startLifetime = {100.0F, 100.0F};
  sparks.main.startColor = {{1.0F, 0.9F, 0.4F, 1.0F}, {1.0F, 0.7F, 0.2F, 1.0F}};
  sparks.shape.type = EmitShape::Sphere;
  sparks.shape.radius = 0.3F;
  sparks.look.blend = BlendMode::Additive;
  auto& confetti = engine.CreateObject("Confetti").AddComponent<ParticleSystem>();
  confetti.GetTransform().SetPosition({0.0F, 2.0F, 8.0F});
  confetti.main.startSpeed = {3.0F, 7.0F};
  confetti.main.startSize = {0.15F, 0.3F};
  confetti.main.startLifetime = {100.0F, 100.0F};
  confetti.main.gravity = {0.0F, -6.0F, 0.0F};
  confetti.main.startColor = {{1.0F, 0.3F, 0.4F, 1.0F}, {0.3F, 0.6F, 1.0F, 1.0F}};
  confetti.main.angularVelocity = {-360.0F, 360.0F};
  confetti.shape.type = EmitShape::Cone;
  confetti.shape.angle = 35.0F;
  confetti.shape.rotation = {-90.0F, 0.0F, 0.0F};
  confetti.look.form = ParticleForm::Mesh;
  // Paper: a card with a face on each side.
  const Mesh card = MeshBuilder::Plane({1.0F, 0.6F});
  confetti.look.mesh = MeshBuilder()
                           .Add(card)
                           .Add(card, MeshBuilder::Placement({}, {}, {1.0F, -1.0F, 1.0F}))
                           .BuildShared();
  confetti.look.blend = BlendMode::Opaque;
  confetti.look.lit = true;
  sparks.Emit(kParticles / 2);
  confetti.Emit(kParticles / 2);
  // Spread both out as they would be a moment after they burst.
  sparks.Simulate(0.25F);
  confetti.Simulate(0.3F);
}

double MedianMs(std::vector<double> seconds) {
  if (seconds.empty()) {
    return 0.0;
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2] * 1000.0;
}

void BM_RenderFrame(benchmark::State& state) {
  // The figure that matters is Mesa's software rasteriser on two threads; both can be overridden.
  setenv("LP_NUM_THREADS", "2", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("needs an X display: run under xvfb-run (see the top of RenderBench.cpp)");
    return;
  }
  EngineConfig config;
  config.headless = false;
  config.mute = true;
  std::unique_ptr<WindowBackend> window = WindowBackend::Create(config);
  if (window == nullptr) {
    state.SkipWithError("no window could be opened");
    return;
  }
  WindowBackend& backend = *window;
  Engine engine(config, std::move(window));
  BuildScene(engine);
  engine.RunFrame();  // first frame: shader variants, buffers
  const FrameDraw draw = [&engine](int width, int height) { engine.DrawFrame(width, height); };

  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    backend.Render(draw);  // batch, draw, swap: the swap waits for the rasteriser
    frames.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  const SceneBatcher::Counts& counts = engine.Rendering().Batcher().Stats();
  state.counters["median_ms"] = MedianMs(frames);
  state.counters["meshes"] = static_cast<double>(counts.renderersDrawn);
  state.counters["particles"] = static_cast<double>(counts.particles);
  state.counters["shadows"] = static_cast<double>(counts.blobShadows);
  state.counters["vsync"] = backend.HasVsync() ? 1.0 : 0.0;
  if (const char* shot = std::getenv("SKYHOP_BENCH_SCREENSHOT"); shot != nullptr && *shot != '\0') {
    engine.SaveScreenshot(shot);
  }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The CPU half of a frame: gathering and batching the same scene, no GPU.
void BM_BatchFrame(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  BuildScene(engine);
  engine.RunFrame();
  const RenderSystem& scene = engine.Rendering();
  Camera* camera = scene.MainCamera();
  SceneBatcher batcher;
  for (auto _ : state) {
    batcher.Build(scene, *camera, 540.0F / 960.0F);
    benchmark::DoNotOptimize(batcher.Opaque().vertices.data());
  }
  state.counters["opaque_vertices"] = static_cast<double>(batcher.Opaque().vertices.size());
  state.counters["blended_vertices"] = static_cast<double>(batcher.Blended().vertices.size());
}
BENCHMARK(BM_BatchFrame)->Unit(benchmark::kMicrosecond);

// A component that draws nothing, as most of a level's are (colliders, controllers).
class Idle final : public Cloneable<Idle> {};

// Finding the camera and batching the same scene among `idle` objects that draw nothing: the
// frame must not pay for them.
void BM_GatherAndBatchAmongIdle(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  BuildScene(engine);
  for (int i = 0; i < state.range(0); ++i) {
    engine.CreateObject("Idle").AddComponent<Idle>();
  }
  engine.RunFrame();
  const RenderSystem& scene = engine.Rendering();
  SceneBatcher batcher;
  for (auto _ : state) {
    const Camera* camera = scene.MainCamera();
    batcher.Build(scene, *camera, 540.0F / 960.0F);
    benchmark::DoNotOptimize(batcher.Opaque().vertices.data());
  }
}
BENCHMARK(BM_GatherAndBatchAmongIdle)
    ->ArgName("idle")
    ->Arg(0)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

// One frame's simulation step of 400 particles.
void BM_SimulateParticles(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  auto& system = engine.CreateObject("Effect").AddComponent<ParticleSystem>();
  system.main.startLifetime = {1e6F, 1e6F};
  system.main.gravity = {0.0F, -9.8F, 0.0F};
  system.overLife.color = {{0.0F, {1.0F, 1.0F, 1.0F, 1.0F}}, {1.0F, {1.0F, 1.0F, 1.0F, 0.0F}}};
  system.overLife.size = {{0.0F, 1.0F}, {1.0F, 0.2F}};
  system.Emit(kParticles);
  for (auto _ : state) {
    system.Simulate(1.0F / 60.0F);
    benchmark::DoNotOptimize(system.Particles().data());
  }
}
BENCHMARK(BM_SimulateParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyhop
