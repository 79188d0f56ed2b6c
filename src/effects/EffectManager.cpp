#include "effects/EffectManager.h"

#include "effects/SquareController.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerController.h"

namespace skyhop {

namespace {
// The first element whose own flag is off, else a fresh clone of the template (switched off).
template <class T>
T* TakeFree(Engine& engine, std::vector<Ref<T>>& pool, const Ref<T>& templ) {
  for (const Ref<T>& element : pool) {
    if (T* candidate = element.Get(); candidate != nullptr && !candidate->Owner().ActiveSelf()) {
      return candidate;
    }
  }
  const T* source = templ.Get();
  if (source == nullptr) {
    return nullptr;
  }
  GameObject& clone = engine.Objects().Clone(source->Owner(), glm::vec3(0.0F),
                                             glm::quat(1.0F, 0.0F, 0.0F, 0.0F), nullptr);
  clone.SetActive(false);
  T* element = clone.GetComponent<T>();
  pool.emplace_back(element);
  return element;
}
}  // namespace

void EffectManager::CreatePlayerExplodeEffect(std::shared_ptr<const Mesh> mesh,
                                              const glm::vec3& position) {
  ParticleSystem* effect =
      TakeFree(GetEngine(), listPlayerExplodeEffect_, playerExplodeEffectTemplate);
  if (effect == nullptr) {
    return;
  }
  effect->GetTransform().SetPosition(position);
  effect->shape.mesh = std::move(mesh);
  if (const PlayerController* player = PlayerController::Instance(GetEngine())) {
    effect->shape.rotation = player->GetTransform().EulerAngles();
  }
  effect->Owner().SetActive(true);
  (void)StartRoutine(CRPlayParticle(Ref<ParticleSystem>(effect)));
}

void EffectManager::CreateSquareEffect(const glm::vec3& position) {
  SquareController* mark = TakeFree(GetEngine(), listSquareController_, squareControllerTemplate);
  if (mark == nullptr) {
    return;
  }
  mark->GetTransform().SetPosition(position);
  mark->Owner().SetActive(true);
  mark->ScaleAndFadeOut();
}

Routine EffectManager::CRPlayParticle(Ref<ParticleSystem> particle) {
  if (ParticleSystem* system = particle.Get()) {
    system->Play();
  }
  co_await WaitSeconds(kParticleSeconds);
  if (ParticleSystem* system = particle.Get()) {
    system->Owner().SetActive(false);
  }
}

}  // namespace skyhop
