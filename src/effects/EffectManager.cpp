#include "effects/EffectManager.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "effects/SquareController.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

namespace {

// The first element whose own flag is off (a busy effect is always switched on), else a fresh
// clone of the template, switched off and appended. Null, with one error line, when the scene
// lacks the template.
template <class T>
T* TakeFromPool(Engine& engine, std::vector<Ref<T>>& pool, const Ref<T>& templ,
                const glm::vec3& clonePosition, const char* kind) {
  for (const Ref<T>& element : pool) {
    if (T* candidate = element.Get(); candidate != nullptr && !candidate->Owner().ActiveSelf()) {
      return candidate;
    }
  }
  const T* source = templ.Get();
  if (source == nullptr) {
    LogError(std::string("the level has no ") + kind + " effect template; check the Ingame scene");
    return nullptr;
  }
  GameObject& clone = engine.Objects().Clone(source->Owner(), clonePosition,
                                             glm::quat(1.0F, 0.0F, 0.0F, 0.0F), nullptr);
  clone.SetActive(false);
  T* element = clone.GetComponent<T>();
  pool.emplace_back(element);
  return element;
}

}  // namespace

void EffectManager::PlayCollectCoinItemEffect(const glm::vec3& position) {
  PlayBurst(listCollectCoinItemEffect_, collectCoinItemEffectTemplate, position, "coin pick-up");
}

void EffectManager::PlayCollectMagnetItemEffect(const glm::vec3& position) {
  PlayBurst(listCollectMagnetItemEffect_, collectMagnetItemEffectTemplate, position,
            "magnet pick-up");
}

void EffectManager::PlayCollectShieldItemEffect(const glm::vec3& position) {
  PlayBurst(listCollectShieldItemEffect_, collectShieldItemEffectTemplate, position,
            "shield pick-up");
}

void EffectManager::PlayBurst(std::vector<Ref<ParticleSystem>>& pool,
                              const Ref<ParticleSystem>& templ, const glm::vec3& position,
                              const char* kind) {
  ParticleSystem* burst = TakeFromPool(GetEngine(), pool, templ, position, kind);
  if (burst == nullptr) {
    return;
  }
  burst->GetTransform().SetPosition(position);
  burst->Owner().SetActive(true);
  (void)StartRoutine(CRPlayParticle(burst));
}

void EffectManager::CreatePlayerExplodeEffect(const std::shared_ptr<const Mesh>& mesh,
                                              const glm::vec3& position,
                                              const glm::vec3& rotation) {
  ParticleSystem* explosion =
      TakeFromPool(GetEngine(), listPlayerExplodeEffect_, playerExplodeEffectTemplate,
                   glm::vec3(0.0F), "explosion");
  if (explosion == nullptr) {
    return;
  }
  explosion->GetTransform().SetPosition(position);
  explosion->shape.mesh = mesh;
  explosion->shape.rotation = rotation;
  explosion->Owner().SetActive(true);
  (void)StartRoutine(CRPlayParticle(explosion));
}

void EffectManager::CreateSquareEffect(const glm::vec3& position) {
  SquareController* mark = TakeFromPool(GetEngine(), listSquareController_,
                                        squareControllerTemplate, position, "landing mark");
  if (mark == nullptr) {
    return;
  }
  mark->GetTransform().SetPosition(position);
  mark->Owner().SetActive(true);
  mark->ScaleAndFadeOut();
}

Routine EffectManager::CRPlayParticle(Ref<ParticleSystem> par) {
  if (ParticleSystem* system = par.Get()) {
    system->Play();
  }
  co_await WaitSeconds(kParticleSeconds);
  if (ParticleSystem* system = par.Get()) {
    system->Owner().SetActive(false);
  }
}

}  // namespace skyhop
