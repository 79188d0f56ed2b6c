#include "services/CharacterInforController.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/ServicesManager.h"

namespace skyhop {

namespace {
// The labels start counting the price down once the unlock sound has begun.
constexpr float kPriceCountDelay = 0.15F;
}  // namespace

std::shared_ptr<const skyhop::Mesh> CharacterInforController::Mesh() const {
  MeshFilter* filter = meshFilter.Get();
  if (filter == nullptr) {
    return nullptr;
  }
  if (filter->SharedMesh() == nullptr && body != nullptr) {
    if (const std::shared_ptr<const skyhop::Mesh>& built = body->Get()) {
      filter->SetSharedMesh(built);
      Transform& model = filter->GetTransform();
      // Feet on the stand, whatever the body's own origin.
      model.SetLocalPosition({0.0F, -built->ComputeBounds().min.y * model.LocalScale().y, 0.0F});
    }
  }
  return filter->SharedMesh();
}

std::shared_ptr<CharacterBody> CharacterInforController::Body() const {
  if (body != nullptr) {
    return body;
  }
  return std::make_shared<CharacterBody>(Mesh());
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

bool CharacterInforController::Unlock() {
  ServicesManager* services = ServicesManager::Instance(GetEngine());
  if (services == nullptr) {
    return false;
  }
  CoinManager& coins = services->GetCoinManager();
  // The bank as it stands at the tap, not as it stood when the button was last dressed.
  if (coins.TotalCoins() < characterPrice) {
    return false;
  }
  // The flag and the price go into the save in the one commit the bank's write makes, so a
  // kill leaves either both or neither.
  GetEngine().Store().SetInt(characterName, 1);
  (void)coins.RemoveTotalCoins(characterPrice, kPriceCountDelay);
  SoundManager& sound = services->GetSoundManager();
  sound.PlaySound(sound.Unlock());
  Tint(unlockedColor);
  return true;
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
