#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/core/RandomStreams.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSystem.h"

namespace skyhop {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      overLife(other.overLife),
      look(other.look) {}

void ParticleSystem::OnEnable() {
  Systems().Get<RenderSystem>().Add(*this);
  if (main.playOnEnable) {
    Play();
  }
}

void ParticleSystem::OnDisable() {
  // A switched-off effect (back in its pool) must not show old particles when it returns.
  Stop(true);
  Systems().Get<RenderSystem>().Remove(*this);
}

void ParticleSystem::Update() {
  Simulate(Systems().Get<FrameClock>().DeltaTime());
}

void ParticleSystem::Play() {
  if (emitting_) {
    return;
  }
  playing_ = true;
  emitting_ = true;
  rateCarry_ = 0.0F;
  time_ = -std::max(main.startDelay, 0.0F);
  if (time_ >= 0.0F) {
    EmitBursts(0.0F, 0.0F, true);
  }
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  playing_ = false;
  if (clear) {
    particles_.clear();
  }
}

void ParticleSystem::Emit(int count) {
  const glm::mat4 shapeToSimulation = ShapeToSimulation();
  for (int i = 0; i < count; ++i) {
    EmitOne(shapeToSimulation);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0F) {
    return;
  }
  // Age and move what is out, retiring the particles whose time is up.
  const float dragFactor = std::max(0.0F, 1.0F - main.drag * seconds);
  std::size_t kept = 0;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    if (particle.age >= particle.lifetime) {
      continue;
    }
    particle.velocity = (particle.velocity + main.gravity * seconds) * dragFactor;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.angularVelocity * seconds;
    particles_[kept++] = particle;
  }
  particles_.resize(kept);
  looksStale_ = true;

  if (emitting_) {
    const float from = time_;
    time_ += seconds;
    const float duration = std::max(main.duration, 1e-3F);
    float active = std::max(0.0F, time_ - std::max(from, 0.0F));
    if (!main.looping) {
      active = std::max(0.0F, std::min(time_, duration) - std::max(from, 0.0F));
    }
    EmitBursts(from, time_, from < 0.0F);
    if (emission.enabled && emission.rateOverTime > 0.0F) {
      rateCarry_ += emission.rateOverTime * active;
      const auto whole = static_cast<int>(std::floor(rateCarry_));
      rateCarry_ -= static_cast<float>(whole);
      Emit(whole);
    }
    if (!main.looping && time_ >= duration) {
      emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) {
    playing_ = false;
  }
}

const std::vector<Particle>& ParticleSystem::Particles() const {
  if (looksStale_) {
    for (Particle& particle : particles_) {
      const float life = particle.age / particle.lifetime;
      particle.color = MultiplyColors(particle.startColor, overLife.color.Evaluate(life));
      particle.size = particle.startSize * overLife.size.Evaluate(life);
    }
    looksStale_ = false;
  }
  return particles_;
}

void ParticleSystem::EmitBursts(float from, float to, bool includeFrom) {
  if (!emission.enabled || emission.bursts.empty() || to < 0.0F) {
    return;
  }
  const float duration = std::max(main.duration, 1e-3F);
  const int firstCycle =
      main.looping ? static_cast<int>(std::floor(std::max(from, 0.0F) / duration)) : 0;
  const int lastCycle = main.looping ? static_cast<int>(std::floor(to / duration)) : 0;
  Random& random = Systems().Get<RandomStreams>().Cosmetic();
  for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    const float cycleStart = static_cast<float>(cycle) * duration;
    for (const ParticleBurst& burst : emission.bursts) {
      for (int repeat = 0; repeat < std::max(burst.cycles, 1); ++repeat) {
        const float local = burst.time + static_cast<float>(repeat) * burst.interval;
        if (local > duration) {
          break;
        }
        const float at = cycleStart + local;
        const bool inside = (includeFrom ? at >= from : at > from) && at <= to;
        if (inside) {
          Emit(random.Range(std::min(burst.minCount, burst.maxCount),
                            std::max(burst.minCount, burst.maxCount) + 1));
        }
      }
    }
  }
}

glm::mat4 ParticleSystem::ShapeToSimulation() const {
  if (main.space == SimulationSpace::Local) {
    return MeshBuilder::Placement(shape.position, shape.rotation, shape.scale);
  }
  return GetTransform().LocalToWorld() *
         MeshBuilder::Placement(shape.position, shape.rotation, shape.scale);
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
  return main.space == SimulationSpace::Local ? GetTransform().LocalToWorld() : glm::mat4(1.0F);
}

void ParticleSystem::EmitOne(const glm::mat4& shapeToSimulation) {
  if (particles_.size() >= static_cast<std::size_t>(std::max(main.maxParticles, 0))) {
    return;
  }
  Random& random = Systems().Get<RandomStreams>().Cosmetic();
  const ParticleShapeSampler::Sample sample = sampler_.Draw(shape, random);
  Particle particle;
  particle.position = glm::vec3(shapeToSimulation * glm::vec4(sample.position, 1.0F));
  glm::vec3 direction = glm::vec3(shapeToSimulation * glm::vec4(sample.direction, 0.0F));
  const float length = glm::length(direction);
  direction = length > 1e-6F ? direction / length : glm::vec3(0.0F, 0.0F, 1.0F);
  particle.lifetime = std::max(main.startLifetime.Draw(random), 1e-3F);
  particle.velocity = direction * main.startSpeed.Draw(random);
  particle.startSize = main.startSize.Draw(random);
  particle.startColor = main.startColor.Draw(random);
  particle.rotation = main.startRotation.Draw(random);
  particle.angularVelocity = main.angularVelocity.Draw(random);
  if (look.form == ParticleForm::Mesh) {
    particle.spinAxis = RandomDirection(random);
  }
  particle.color = MultiplyColors(particle.startColor, overLife.color.Evaluate(0.0F));
  particle.size = particle.startSize * overLife.size.Evaluate(0.0F);
  particles_.push_back(particle);
}

}  // namespace skyhop
