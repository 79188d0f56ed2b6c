#pragma once

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/ParticleShapeSampler.h"

namespace skyhop {

// One live particle, as the simulation leaves it after each step.
struct Particle {
  glm::vec3 position{0.0F};  // world space, or the emitter's space when simulated locally
  glm::vec3 velocity{0.0F};
  glm::vec3 spinAxis{0.0F, 0.0F, 1.0F};  // mesh particles turn about it
  Color startColor;
  Color color;  // start colour times the colour over life
  float startSize = 1.0F;
  float size = 1.0F;
  float rotation = 0.0F;  // degrees
  float angularVelocity = 0.0F;
  float age = 0.0F;
  float lifetime = 1.0F;
};

// Bursts and streams of small things (sparks, confetti, puffs) simulated on the CPU in the
// per-frame step, so headless runs count and move them exactly as a window does; the renderer
// only draws what is here. Randomness comes from the engine's one source.
class ParticleSystem final : public Cloneable<ParticleSystem> {
 public:
  ParticleMain main;
  ParticleEmission emission;
  ParticleShape shape;
  ParticleOverLife overLife;
  ParticleLook look;

  ParticleSystem() = default;
  // Clones copy the settings only; they start stopped and empty.
  ParticleSystem(const ParticleSystem& other);

  // Starts a new cycle of emission (time-zero bursts come out at once); does nothing while
  // already emitting.
  void Play();
  // Ends emission; the particles already out live on unless `clear`.
  void Stop(bool clear = false);
  // Removes every particle at once.
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, whether playing or not.
  void Emit(int count);
  // Advances by `seconds`: ages, moves and retires particles, then emits (Update calls it).
  void Simulate(float seconds);

  // From Play until stopped, or until a finished cycle's last particle died.
  [[nodiscard]] bool IsPlaying() const { return playing_; }
  [[nodiscard]] bool IsEmitting() const { return emitting_; }
  [[nodiscard]] std::size_t ParticleCount() const { return particles_.size(); }
  // Colours and sizes are worked out here, from each particle's age, once per step read: a
  // headless run never reads them, and the step that ages them need not.
  [[nodiscard]] const std::vector<Particle>& Particles() const;
  // Seconds into the current cycle run (negative during the start delay).
  [[nodiscard]] float Time() const { return time_; }
  // Where particle positions live: the emitter's matrix for local simulation, else identity.
  [[nodiscard]] glm::mat4 SimulationToWorld() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EmitBursts(float from, float to, bool includeFrom);
  void EmitOne(const glm::mat4& shapeToSimulation);
  [[nodiscard]] glm::mat4 ShapeToSimulation() const;

  mutable std::vector<Particle> particles_;
  mutable bool looksStale_ = false;  // colours and sizes lag the ages
  ParticleShapeSampler sampler_;
  float time_ = 0.0F;
  float rateCarry_ = 0.0F;  // the fraction of a particle the rate owes
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace skyhop
