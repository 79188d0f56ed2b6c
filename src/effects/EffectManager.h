#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "common/SceneInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/ParticleSystem.h"

namespace skyhop {

class SquareController;

// The level's short visual effects: pick-up bursts, the player's explosion and the landing
// mark. Every effect comes from a pool that only grows: a finished effect switches itself off
// and is handed out again, so steady play creates nothing.
class EffectManager final : public Cloneable<EffectManager> {
 public:
  // How long a particle effect stays busy, whatever its own duration.
  static constexpr double kParticleSeconds = 2.0;

  Ref<ParticleSystem> collectCoinItemEffectTemplate;
  Ref<ParticleSystem> collectMagnetItemEffectTemplate;
  Ref<ParticleSystem> collectShieldItemEffectTemplate;
  // Emitted from the shape of the mesh each explosion is given.
  Ref<ParticleSystem> playerExplodeEffectTemplate;
  Ref<SquareController> squareControllerTemplate;

  [[nodiscard]] static EffectManager* Instance(Engine& engine) {
    return NewestInstance<EffectManager>::Get(engine);
  }

  // A coin burst at a world position.
  void PlayCollectCoinItemEffect(const glm::vec3& position);
  // A magnet burst at a world position.
  void PlayCollectMagnetItemEffect(const glm::vec3& position);
  // A shield burst at a world position.
  void PlayCollectShieldItemEffect(const glm::vec3& position);
  // Particles flying off the surface of `mesh` placed at `position`, emitted from the mesh
  // turned by `rotation` (Euler angles in degrees: the exploding body's own).
  void CreatePlayerExplodeEffect(const std::shared_ptr<const Mesh>& mesh, const glm::vec3& position,
                                 const glm::vec3& rotation);
  // A landing mark that grows and fades at a world position.
  void CreateSquareEffect(const glm::vec3& position);

  [[nodiscard]] const std::vector<Ref<ParticleSystem>>& ListCollectCoinItemEffect() const {
    return listCollectCoinItemEffect_;
  }
  [[nodiscard]] const std::vector<Ref<ParticleSystem>>& ListCollectMagnetItemEffect() const {
    return listCollectMagnetItemEffect_;
  }
  [[nodiscard]] const std::vector<Ref<ParticleSystem>>& ListCollectShieldItemEffect() const {
    return listCollectShieldItemEffect_;
  }
  [[nodiscard]] const std::vector<Ref<ParticleSystem>>& ListPlayerExplodeEffect() const {
    return listPlayerExplodeEffect_;
  }
  [[nodiscard]] const std::vector<Ref<SquareController>>& ListSquareController() const {
    return listSquareController_;
  }

 protected:
  void OnCreate() override { NewestInstance<EffectManager>::Claim(*this); }
  void OnDestroy() override { NewestInstance<EffectManager>::Release(*this); }

 private:
  // Takes a free burst from `pool`, places it, switches it on and plays it.
  void PlayBurst(std::vector<Ref<ParticleSystem>>& pool, const Ref<ParticleSystem>& templ,
                 const glm::vec3& position, const char* kind);
  // Plays the effect and frees it after kParticleSeconds.
  Routine CRPlayParticle(Ref<ParticleSystem> par);

  std::vector<Ref<ParticleSystem>> listCollectCoinItemEffect_;
  std::vector<Ref<ParticleSystem>> listCollectMagnetItemEffect_;
  std::vector<Ref<ParticleSystem>> listCollectShieldItemEffect_;
  std::vector<Ref<ParticleSystem>> listPlayerExplodeEffect_;
  std::vector<Ref<SquareController>> listSquareController_;
};

}  // namespace skyhop
