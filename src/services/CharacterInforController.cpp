#include "services/CharacterInforController.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/ServicesManager.h"

namespace skyhop {

namespace {
// What the bank takes once the purchase is safely stored, so a crash never charges twice.
constexpr float kPriceCountDelay = 0.15F;
}  // namespace

std::shared_ptr<const skyhop::Mesh> CharacterInforController::Mesh() const {
  const MeshFilter* filter = meshFilter.Get();
  return filter != nullptr ? filter->SharedMesh() : nullptr;
}

std::shared_ptr<skyhop::Material> CharacterInforController::Material() const {
  const MeshRenderer* renderer = meshRenderer.Get();
  return renderer != nullptr ? renderer->SharedMaterial() : nullptr;
}

bool CharacterInforController::IsUnlocked() const {
  return GetEngine().Store().GetInt(characterName, 0) == 1;
}

void CharacterInforController::OnCreate() {
  KeyValueStore& store = GetEngine().Store();
  if (characterPrice == 0) {
    store.SetInt(characterName, 1);
    store.Save();
  }
  Tint(IsUnlocked() ? unlockedColor : lockedColor);
}

void CharacterInforController::Unlock() {
  KeyValueStore& store = GetEngine().Store();
  store.SetInt(characterName, 1);
  store.Save();
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.PlaySound(sound.Unlock());
    services->GetCoinManager().RemoveTotalCoins(characterPrice, kPriceCountDelay);
  }
  Tint(unlockedColor);
}

void CharacterInforController::MoveByVector(const glm::vec3& direction) {
  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + direction);
}

void CharacterInforController::Tint(const Color& color) const {
  if (MeshRenderer* renderer = meshRenderer.Get()) {
    renderer->Material().SetColor(color);
  }
}

}  // namespace skyhop
