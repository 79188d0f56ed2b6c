#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "common/SceneInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class ParticleSystem;
class SquareController;
struct Mesh;

// The short effects of a level run, each kind pooled: an effect object that has finished is
// reused, and a template is cloned only when every existing one is still busy.
class EffectManager final : public Cloneable<EffectManager> {
 public:
  // How long a particle effect stays busy, whatever its own duration.
  static constexpr double kParticleSeconds = 2.0;

  Ref<ParticleSystem> playerExplodeEffectTemplate;
  Ref<SquareController> squareControllerTemplate;

  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static EffectManager* Instance(Engine& engine) {
    return NewestInstance<EffectManager>::Get(engine);
  }

  // The player's explosion, emitted from the body's mesh and turned like the player.
  void CreatePlayerExplodeEffect(std::shared_ptr<const Mesh> mesh, const glm::vec3& position);
  // The landing mark at a lane switch's end.
  void CreateSquareEffect(const glm::vec3& position);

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
  Routine CRPlayParticle(Ref<ParticleSystem> particle);

  std::vector<Ref<ParticleSystem>> listPlayerExplodeEffect_;
  std::vector<Ref<SquareController>> listSquareController_;
};

}  // namespace skyhop
