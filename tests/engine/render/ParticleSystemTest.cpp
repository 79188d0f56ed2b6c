#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

// Headless: every frame is 1/60 s and no GPU is involved.
class ParticleSystemTest : public testing::Test {
 protected:
  ParticleSystem& AddSystem() {
    auto& system = engine_.CreateObject("Effect").AddComponent<ParticleSystem>();
    system.emission.rateOverTime = 0.0F;
    system.main.startSpeed = {0.0F, 0.0F};
    return system;
  }
  void RunSeconds(double seconds) {
    const auto frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) {
      engine_.RunFrame();
    }
  }
  Engine engine_{EngineConfig{}};
};

TEST_F(ParticleSystemTest, BurstComesOutOnPlayAndDiesWithItsLifetime) {
  ParticleSystem& burst = AddSystem();
  burst.main.startLifetime = {1.0F, 1.0F};
  burst.emission.bursts = {{0.0F, 25, 25, 1, 0.1F}};
  burst.Play();
  EXPECT_EQ(burst.ParticleCount(), 25U);
  EXPECT_TRUE(burst.IsPlaying());
  RunSeconds(0.9);
  EXPECT_EQ(burst.ParticleCount(), 25U);
  RunSeconds(0.2);
  EXPECT_EQ(burst.ParticleCount(), 0U);
  EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(ParticleSystemTest, LifetimesAreDrawnFromTheirRange) {
  ParticleSystem& burst = AddSystem();
  burst.main.startLifetime = {0.5F, 1.5F};
  burst.emission.bursts = {{0.0F, 200, 200, 1, 0.1F}};
  burst.Play();
  RunSeconds(1.0);
  // About half live longer than a second; none past 1.5 s.
  EXPECT_GT(burst.ParticleCount(), 60U);
  EXPECT_LT(burst.ParticleCount(), 140U);
  for (const Particle& particle : burst.Particles()) {
    EXPECT_GE(particle.lifetime, 0.5F);
    EXPECT_LE(particle.lifetime, 1.5F);
  }
  RunSeconds(0.55);
  EXPECT_EQ(burst.ParticleCount(), 0U);
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyForTheDuration) {
  ParticleSystem& stream = AddSystem();
  stream.main.duration = 2.0F;
  stream.main.startLifetime = {10.0F, 10.0F};
  stream.emission.rateOverTime = 30.0F;
  stream.Play();
  RunSeconds(1.0);
  EXPECT_NEAR(static_cast<double>(stream.ParticleCount()), 30.0, 1.0);
  RunSeconds(2.0);
  EXPECT_NEAR(static_cast<double>(stream.ParticleCount()), 60.0, 1.0);
  EXPECT_FALSE(stream.IsEmitting());
  EXPECT_TRUE(stream.IsPlaying());  // its particles are still out
}

TEST_F(ParticleSystemTest, LoopingSystemRepeatsItsBurstsEachCycle) {
  ParticleSystem& pulse = AddSystem();
  pulse.main.duration = 0.5F;
  pulse.main.looping = true;
  pulse.main.startLifetime = {10.0F, 10.0F};
  pulse.emission.bursts = {{0.0F, 4, 4, 1, 0.1F}, {0.25F, 1, 1, 2, 0.1F}};
  pulse.Play();
  RunSeconds(1.2);  // cycles at 0, 0.5 and 1.0 s; the second burst's repeats at 0.25 and 0.35
  EXPECT_EQ(pulse.ParticleCount(), 4U + 2U + 4U + 2U + 4U);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndStopWithClearRemovesParticles) {
  ParticleSystem& stream = AddSystem();
  stream.main.startLifetime = {10.0F, 10.0F};
  stream.main.looping = true;
  stream.emission.rateOverTime = 60.0F;
  stream.Play();
  RunSeconds(0.5);
  stream.Stop();
  const std::size_t out = stream.ParticleCount();
  EXPECT_GT(out, 0U);
  EXPECT_FALSE(stream.IsPlaying());
  RunSeconds(0.5);
  EXPECT_EQ(stream.ParticleCount(), out);
  stream.Stop(true);
  EXPECT_EQ(stream.ParticleCount(), 0U);
}

TEST_F(ParticleSystemTest, SwitchingTheObjectOffClearsItAndPlayRestartsIt) {
  ParticleSystem& burst = AddSystem();
  burst.main.startLifetime = {5.0F, 5.0F};
  burst.emission.bursts = {{0.0F, 10, 10, 1, 0.1F}};
  burst.Play();
  burst.Owner().SetActive(false);
  EXPECT_EQ(burst.ParticleCount(), 0U);
  EXPECT_FALSE(burst.IsPlaying());
  burst.Owner().SetActive(true);
  burst.Play();
  EXPECT_EQ(burst.ParticleCount(), 10U);
}

TEST_F(ParticleSystemTest, GravityAndDragBendTheFlight) {
  ParticleSystem& system = AddSystem();
  system.main.startLifetime = {5.0F, 5.0F};
  system.main.startSpeed = {10.0F, 10.0F};
  system.main.gravity = {0.0F, -10.0F, 0.0F};
  system.shape.type = EmitShape::Cone;
  system.shape.angle = 0.0F;
  system.shape.radius = 0.0F;
  system.Emit(1);
  RunSeconds(0.5);
  const Particle& particle = system.Particles().front();
  EXPECT_NEAR(particle.velocity.z, 10.0F, 1e-3F);
  EXPECT_NEAR(particle.velocity.y, -5.0F, 1e-3F);
  EXPECT_NEAR(particle.position.z, 5.0F, 1e-3F);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleSystem& system = AddSystem();
  system.main.startLifetime = {1.0F, 1.0F};
  system.main.startSize = {2.0F, 2.0F};
  system.main.startColor = {{1.0F, 1.0F, 1.0F, 1.0F}, {1.0F, 1.0F, 1.0F, 1.0F}};
  system.overLife.color = {{0.0F, {1.0F, 0.0F, 0.0F, 1.0F}}, {1.0F, {1.0F, 0.0F, 0.0F, 0.0F}}};
  system.overLife.size = {{0.0F, 1.0F}, {1.0F, 0.0F}};
  system.Emit(1);
  RunSeconds(0.5);
  const Particle& particle = system.Particles().front();
  EXPECT_NEAR(particle.color.a, 0.5F, 0.02F);
  EXPECT_NEAR(particle.color.g, 0.0F, 1e-6F);
  EXPECT_NEAR(particle.size, 1.0F, 0.04F);
}

TEST_F(ParticleSystemTest, ColourAndSizeAreTheCurrentAgesAtEveryRead) {
  ParticleSystem& system = AddSystem();
  system.main.startLifetime = {1.0F, 1.0F};
  system.main.startSize = {2.0F, 2.0F};
  system.overLife.color = {{0.0F, {1.0F, 1.0F, 1.0F, 1.0F}}, {1.0F, {1.0F, 1.0F, 1.0F, 0.0F}}};
  system.overLife.size = {{0.0F, 1.0F}, {1.0F, 0.0F}};
  system.Emit(1);
  EXPECT_NEAR(system.Particles().front().size, 2.0F, 1e-6F);
  for (const float alpha : {0.75F, 0.5F}) {
    RunSeconds(0.25);
    EXPECT_NEAR(system.Particles().front().color.a, alpha, 0.02F);
    EXPECT_NEAR(system.Particles().front().size, 2.0F * alpha, 0.04F);
  }
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
  const auto positions = [](std::uint64_t seed) {
    EngineConfig config;
    config.seed = seed;
    Engine engine(config);
    auto& system = engine.CreateObject("Effect").AddComponent<ParticleSystem>();
    system.shape.type = EmitShape::Sphere;
    system.Emit(5);
    std::vector<glm::vec3> out;
    for (const Particle& particle : system.Particles()) {
      out.push_back(particle.position);
    }
    return out;
  };
  EXPECT_EQ(positions(7), positions(7));
  EXPECT_NE(positions(7), positions(8));
}

TEST_F(ParticleSystemTest, WorldSimulatedParticlesStayWhenTheEmitterMoves) {
  ParticleSystem& system = AddSystem();
  system.main.startLifetime = {5.0F, 5.0F};
  system.shape.type = EmitShape::Sphere;
  system.shape.radius = 0.0F;
  system.GetTransform().SetPosition({3.0F, 0.0F, 0.0F});
  system.Emit(1);
  system.GetTransform().SetPosition({-30.0F, 0.0F, 0.0F});
  EXPECT_NEAR(system.Particles().front().position.x, 3.0F, 1e-5F);
  system.main.space = SimulationSpace::Local;
  system.Clear();
  system.Emit(1);
  EXPECT_NEAR(glm::length(system.Particles().front().position), 0.0F, 1e-5F);
  EXPECT_NEAR(system.SimulationToWorld()[3].x, -30.0F, 1e-5F);
}

// Where each emission shape puts its particles and which way they go.
class EmissionShapeTest : public ParticleSystemTest {
 protected:
  ParticleSystem& Emit(const ParticleShape& shape, int count = 200) {
    ParticleSystem& system = AddSystem();
    system.shape = shape;
    system.main.startSpeed = {1.0F, 1.0F};
    system.GetTransform().SetPosition({0.0F, 10.0F, 0.0F});
    system.Emit(count);
    return system;
  }
};

TEST_F(EmissionShapeTest, SphereShellBirthsOnItsSurfaceMovingOutward) {
  ParticleShape shape;
  shape.type = EmitShape::Sphere;
  shape.radius = 2.0F;
  shape.fromShell = true;
  for (const Particle& particle : Emit(shape).Particles()) {
    const glm::vec3 offset = particle.position - glm::vec3(0.0F, 10.0F, 0.0F);
    EXPECT_NEAR(glm::length(offset), 2.0F, 1e-4F);
    EXPECT_GT(glm::dot(offset, particle.velocity), 0.0F);
  }
}

TEST_F(EmissionShapeTest, ConeKeepsDirectionsWithinItsAngle) {
  ParticleShape shape;
  shape.type = EmitShape::Cone;
  shape.angle = 30.0F;
  shape.radius = 0.5F;
  for (const Particle& particle : Emit(shape).Particles()) {
    const float angle = glm::degrees(std::acos(glm::normalize(particle.velocity).z));
    EXPECT_LE(angle, 30.01F);
    EXPECT_LE(glm::length(glm::vec2(particle.position.x, particle.position.y - 10.0F)), 0.5001F);
  }
}

TEST_F(EmissionShapeTest, BoxBirthsInsideItsVolume) {
  ParticleShape shape;
  shape.type = EmitShape::Box;
  shape.boxSize = {2.0F, 4.0F, 6.0F};
  for (const Particle& particle : Emit(shape).Particles()) {
    EXPECT_LE(std::abs(particle.position.x), 1.0F);
    EXPECT_LE(std::abs(particle.position.y - 10.0F), 2.0F);
    EXPECT_LE(std::abs(particle.position.z), 3.0F);
  }
}

TEST_F(EmissionShapeTest, MeshBirthsOnItsSurfaceTurnedByTheShapeRotation) {
  ParticleShape shape;
  shape.type = EmitShape::Mesh;
  // A flat 4 x 2 sheet facing up, stood on its edge by turning it 90 degrees about x.
  shape.mesh = std::make_shared<const Mesh>(MeshBuilder::Plane({4.0F, 2.0F}));
  shape.rotation = {90.0F, 0.0F, 0.0F};
  for (const Particle& particle : Emit(shape).Particles()) {
    const glm::vec3 local = particle.position - glm::vec3(0.0F, 10.0F, 0.0F);
    EXPECT_NEAR(local.z, 0.0F, 1e-4F);
    EXPECT_LE(std::abs(local.x), 2.0001F);
    EXPECT_LE(std::abs(local.y), 1.0001F);
    EXPECT_NEAR(std::abs(glm::normalize(particle.velocity).z), 1.0F, 1e-4F);
  }
}

TEST_F(EmissionShapeTest, MeshShapeFollowsANewMesh) {
  ParticleShape shape;
  shape.type = EmitShape::Mesh;
  shape.mesh = std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(1.0F)));
  ParticleSystem& system = Emit(shape, 10);
  system.Clear();
  system.shape.mesh = std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(8.0F)));
  system.Emit(50);
  for (const Particle& particle : system.Particles()) {
    const glm::vec3 local = glm::abs(particle.position - glm::vec3(0.0F, 10.0F, 0.0F));
    EXPECT_NEAR(std::max({local.x, local.y, local.z}), 4.0F, 1e-4F);
  }
}

}  // namespace
}  // namespace skyhop
