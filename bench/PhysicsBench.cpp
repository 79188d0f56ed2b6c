// Costs of the physics world in a scene shaped like a run: 200 platforms (boxes and meshes by
// turns) in three lanes and 50 kinematic obstacles that move every iteration.
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include "common/GameLayers.h"
#include "engine/gfx/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

constexpr int kStaticCount = 200;
constexpr int kMoverCount = 50;
constexpr int kLanes = 3;
constexpr float kLaneWidth = 2.0F;
constexpr float kRowLength = 3.0F;
constexpr std::size_t kProbeCount = 256;

// An eight-sided slab, the kind of low-poly platform the game draws: 28 triangles.
std::shared_ptr<const Mesh> MakeSlab() {
  auto mesh = std::make_shared<Mesh>();
  constexpr int kSides = 8;
  for (const float y : {-0.2F, 0.2F}) {
    for (int i = 0; i < kSides; ++i) {
      const float angle = 6.2831853F * static_cast<float>(i) / kSides;
      mesh->positions.emplace_back(0.8F * std::cos(angle), y, 1.2F * std::sin(angle));
    }
  }
  for (std::uint32_t i = 0; i < kSides; ++i) {
    const std::uint32_t next = (i + 1) % kSides;
    mesh->indices.insert(mesh->indices.end(),
                         {i, next, kSides + i, next, kSides + next, kSides + i});
  }
  for (std::uint32_t i = 1; i + 1 < kSides; ++i) {
    mesh->indices.insert(mesh->indices.end(), {0, i + 1, i, kSides, kSides + i, kSides + i + 1});
  }
  return mesh;
}

// Three lanes of platforms (boxes and meshes by turns) with kinematic obstacles above them.
class BenchScene {
 public:
  explicit BenchScene(bool withFallingBody = false) {
    const std::shared_ptr<const Mesh> slab = MakeSlab();
    for (int i = 0; i < kStaticCount; ++i) {
      GameObject& platform = engine_.CreateObject("Platform");
      platform.SetLayer(GameLayers::kPlatform);
      platform.GetTransform().SetPosition(Cell(i, -0.2F));
      if (i % 2 == 0) {
        platform.AddComponent<BoxCollider>(glm::vec3(0.0F), glm::vec3(1.6F, 0.4F, 2.4F));
      } else {
        platform.AddComponent<MeshCollider>(slab);
      }
    }
    for (int i = 0; i < kMoverCount; ++i) {
      GameObject& obstacle = engine_.CreateObject("Obstacle");
      obstacle.SetLayer(GameLayers::kObstacle);
      obstacle.GetTransform().SetPosition(Cell(i * 4 + 1, 0.5F));
      obstacle.AddComponent<BoxCollider>(glm::vec3(0.0F), glm::vec3(0.8F));
      obstacle.AddComponent<Rigidbody>(true);
      movers_.push_back(&obstacle);
    }
    if (withFallingBody) {
      GameObject& ball = engine_.CreateObject("Ball");
      ball.GetTransform().SetPosition({50, 1000, 0});  // far from everything, falling all along
      ball.AddComponent<SphereCollider>(glm::vec3(0.0F), 0.5F);
      ball.AddComponent<Rigidbody>();
    }
    engine_.RunFrame();
    for (std::size_t i = 0; i < kProbeCount; ++i) {
      const int cell = static_cast<int>((i * 37) % kStaticCount);
      probes_[i] = Cell(cell, 0.0F) + glm::vec3(0.3F * std::sin(static_cast<float>(i)), 0, 0);
    }
  }

  PhysicsWorld& Physics() { return engine_.Physics(); }
  // Where query `i` starts: above some platform, off its centre a little.
  [[nodiscard]] const glm::vec3& Probe(std::size_t i) const { return probes_[i % kProbeCount]; }

  // Slides every obstacle sideways, as the game's moving obstacles do each frame.
  void MoveObstacles() {
    ++tick_;
    for (std::size_t i = 0; i < movers_.size(); ++i) {
      const float offset = 0.8F * std::sin(0.05F * static_cast<float>(tick_ + i));
      const glm::vec3 home = Cell(static_cast<int>(i) * 4 + 1, 0.5F);
      movers_[i]->GetTransform().SetPosition(home + glm::vec3(offset, 0, 0));
    }
  }

 private:
  static glm::vec3 Cell(int index, float y) {
    const int lane = index % kLanes - 1;
    const int row = index / kLanes;
    return {static_cast<float>(lane) * kLaneWidth, y, static_cast<float>(row) * kRowLength};
  }

  Engine engine_{EngineConfig{}};
  std::vector<GameObject*> movers_;
  std::array<glm::vec3, kProbeCount> probes_{};
  int tick_ = 0;
};

// Times only `query`, after moving the obstacles and syncing them outside the clock, so the
// figure is the query's own cost in a scene where 50 things move every iteration. The
// argument picks the platforms aimed at: 0 for boxes, 1 for meshes.
template <class Query>
void TimeQuery(benchmark::State& state, Query query) {
  BenchScene scene;
  const auto target = static_cast<std::size_t>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    scene.MoveObstacles();
    scene.Physics().SyncTransforms();
    const glm::vec3& probe = scene.Probe(2 * i++ + target);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(query(scene.Physics(), probe));
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void BM_RaycastDown(benchmark::State& state) {
  TimeQuery(state, [](PhysicsWorld& physics, const glm::vec3& probe) {
    return physics.Raycast(probe + glm::vec3(0, 2, 0), {0, -1, 0}, 5, GameLayers::kPlatformMask);
  });
}
BENCHMARK(BM_RaycastDown)->ArgName("mesh")->Arg(0)->Arg(1)->UseManualTime();

void BM_RaycastAlongTheLane(benchmark::State& state) {
  TimeQuery(state, [](PhysicsWorld& physics, const glm::vec3& probe) {
    return physics.Raycast(probe + glm::vec3(0, 0.5F, 0), {0, 0, 1}, 20,
                           GameLayers::kObstacleMask | GameLayers::kPlatformMask);
  });
}
BENCHMARK(BM_RaycastAlongTheLane)->ArgName("mesh")->Arg(0)->Arg(1)->UseManualTime();

void BM_OverlapBox(benchmark::State& state) {
  TimeQuery(state, [](PhysicsWorld& physics, const glm::vec3& probe) {
    return physics
        .OverlapBox(probe + glm::vec3(0, 0.3F, 0), {0.4F, 0.5F, 0.4F}, glm::quat(1, 0, 0, 0),
                    LayerMask::All())
        .size();
  });
}
BENCHMARK(BM_OverlapBox)->ArgName("mesh")->Arg(0)->Arg(1)->UseManualTime();

void BM_BoxCastDown(benchmark::State& state) {
  TimeQuery(state, [](PhysicsWorld& physics, const glm::vec3& probe) {
    return physics.BoxCast(probe + glm::vec3(0, 2, 0), {0.3F, 0.3F, 0.3F},
                           Transform::FromEuler({0, 20, 0}), {0, -1, 0}, 5,
                           GameLayers::kPlatformMask);
  });
}
BENCHMARK(BM_BoxCastDown)->ArgName("mesh")->Arg(0)->Arg(1)->UseManualTime();

void BM_BoxCastAlongTheLane(benchmark::State& state) {
  TimeQuery(state, [](PhysicsWorld& physics, const glm::vec3& probe) {
    return physics.BoxCast(probe + glm::vec3(0, 0.5F, 0), {0.3F, 0.3F, 0.3F}, glm::quat(1, 0, 0, 0),
                           {0, 0, 1}, 12, LayerMask::All());
  });
}
BENCHMARK(BM_BoxCastAlongTheLane)->ArgName("mesh")->Arg(0)->Arg(1)->UseManualTime();

void BM_SphereCastDown(benchmark::State& state) {
  TimeQuery(state, [](PhysicsWorld& physics, const glm::vec3& probe) {
    return physics.SphereCast(probe + glm::vec3(0, 2, 0), 0.3F, {0, -1, 0}, 5,
                              GameLayers::kPlatformMask);
  });
}
BENCHMARK(BM_SphereCastDown)->ArgName("mesh")->Arg(0)->Arg(1)->UseManualTime();

// What moving costs: 50 obstacles placed and brought up to date in the physics world.
void BM_MoveAndSync50(benchmark::State& state) {
  BenchScene scene;
  for (auto _ : state) {
    scene.MoveObstacles();
    scene.Physics().SyncTransforms();
  }
}
BENCHMARK(BM_MoveAndSync50);

// The check a query pays when nothing moved: one stamp compare per collider.
void BM_SyncWithNothingMoved(benchmark::State& state) {
  BenchScene scene;
  for (auto _ : state) {
    scene.Physics().SyncTransforms();
  }
}
BENCHMARK(BM_SyncWithNothingMoved);

// A fixed step over the 250 unmoved colliders; with no simulated body nothing needs doing.
void BM_StepWithNothingMoved(benchmark::State& state) {
  BenchScene scene;
  for (auto _ : state) {
    scene.Physics().Step(0.02F);
  }
}
BENCHMARK(BM_StepWithNothingMoved);

// As above with one body falling somewhere, so Bullet really steps the world.
void BM_StepWithNothingMovedButOneFallingBody(benchmark::State& state) {
  BenchScene scene(true);
  for (auto _ : state) {
    scene.Physics().Step(0.02F);
  }
}
BENCHMARK(BM_StepWithNothingMovedButOneFallingBody);

// A whole fixed step of the busy scene: 50 obstacles moved, one body falling.
void BM_StepAfterMoving50(benchmark::State& state) {
  BenchScene scene(true);
  for (auto _ : state) {
    scene.MoveObstacles();
    scene.Physics().Step(0.02F);
  }
}
BENCHMARK(BM_StepAfterMoving50);

}  // namespace
}  // namespace skyhop
