#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/FloatCurve.h"
#include "engine/render/Material.h"

// The authored settings of a ParticleSystem, grouped as a particle editor would show them.
namespace skyhop {

// A number drawn uniformly from [min, max] for each particle.
struct FloatRange {
  float min = 0.0F;
  float max = 0.0F;
  [[nodiscard]] float Draw(Random& random) const { return random.Range(min, max); }
};

// A colour drawn for each particle between two colours (one draw blends all channels).
struct ColorRange {
  Color a;
  Color b;
  [[nodiscard]] Color Draw(Random& random) const { return BlendColors(a, b, random.Value()); }
};

// Where particles live once emitted.
enum class SimulationSpace {
  World,  // they stay where they were born when the emitter moves
  Local,  // they move with the emitter
};

// How each particle starts and moves.
struct ParticleMain {
  float duration = 1.0F;  // seconds of emission per cycle
  bool looping = false;
  bool playOnEnable = false;
  float startDelay = 0.0F;
  FloatRange startLifetime{1.0F, 1.0F};
  FloatRange startSpeed{5.0F, 5.0F};
  FloatRange startSize{0.5F, 0.5F};
  ColorRange startColor;
  FloatRange startRotation{0.0F, 0.0F};    // degrees
  FloatRange angularVelocity{0.0F, 0.0F};  // degrees per second
  glm::vec3 gravity{0.0F};                 // acceleration, units per second squared
  float drag = 0.0F;                       // fraction of speed lost per second
  int maxParticles = 1000;
  SimulationSpace space = SimulationSpace::World;
};

// A number of particles emitted at once, `time` seconds into each cycle, repeated `cycles`
// times `interval` apart.
struct ParticleBurst {
  float time = 0.0F;
  int minCount = 10;
  int maxCount = 10;
  int cycles = 1;
  float interval = 0.1F;
};

struct ParticleEmission {
  bool enabled = true;
  float rateOverTime = 10.0F;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
};

enum class EmitShape {
  Sphere,  // from inside the sphere (or its shell), moving outward
  Cone,    // from a disc of `radius`, fanning out by up to `angle` around +z
  Box,     // from inside the box, moving along +z
  Mesh,    // from the mesh's triangle surface, moving along the face normals
};

// Where particles are born and which way they start moving, placed relative to the emitter
// by position, rotation (Euler degrees) and scale.
struct ParticleShape {
  EmitShape type = EmitShape::Cone;
  float radius = 1.0F;
  bool fromShell = false;  // sphere: only on its surface
  float angle = 25.0F;     // cone: degrees
  glm::vec3 boxSize{1.0F};
  std::shared_ptr<const Mesh> mesh;
  glm::vec3 position{0.0F};
  glm::vec3 rotation{0.0F};
  glm::vec3 scale{1.0F};
  float randomizeDirection = 0.0F;  // 0 keeps the shape's direction, 1 is fully random
};

// How particles change over their life (0 at birth, 1 at death); multiplied into the start
// values.
struct ParticleOverLife {
  ColorGradient color;
  FloatCurve size;
};

// What a particle looks like on screen.
enum class ParticleForm {
  SoftDisc,  // a glow fading from the centre
  Disc,      // a round dot with a smooth rim
  Square,    // a flat camera-facing square
  Mesh,      // a small lit mesh (confetti, debris), turned about its own axis
};

struct ParticleLook {
  ParticleForm form = ParticleForm::SoftDisc;
  BlendMode blend = BlendMode::Transparent;
  std::shared_ptr<const Mesh> mesh;  // for ParticleForm::Mesh; sized to fit `size`
  bool lit = false;
};

}  // namespace skyhop
