#include "views/HomeManager.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/ServicesManager.h"
#include "services/StoredLevel.h"
#include "views/ViewManager.h"

namespace skyhop {

void HomeManager::OnCreate() {
  StoredLevel::Settle(GetEngine().Store());
}

void HomeManager::Start() {
  Engine& engine = GetEngine();
  engine.Clock().SetTargetFrameRate(kTargetFrameRate);
  if (ViewManager* views = ViewManager::Instance(engine)) {
    views->OnShowView(ViewType::HOME_VIEW);
  }
  const ServicesManager* services = ServicesManager::Instance(engine);
  if (services == nullptr) {
    return;
  }
  const int level = StoredLevel::Read(engine.Store());
  for (const LevelConfiguration& band : listLevelConfiguration) {
    if (band.Covers(level)) {
      services->GetSoundManager().PrepareMusic(band.BackgroundMusicClip());
      break;
    }
  }
  // The roster reads a selection the player could not have made as one of their own.
  const CharacterInforController* selected = services->GetCharacterContainer().SelectedCharacter();
  if (selected == nullptr) {
    return;
  }
  if (MeshFilter* filter = meshFilter.Get()) {
    filter->SetSharedMesh(selected->Mesh());
    // Feet on the stand, whatever the body's own origin.
    if (const auto& mesh = filter->SharedMesh()) {
      Transform& transform = filter->GetTransform();
      const glm::vec3 at = transform.LocalPosition();
      transform.SetLocalPosition(
          {at.x, -mesh->ComputeBounds().min.y * transform.LocalScale().y, at.z});
    }
  }
  if (MeshRenderer* renderer = meshRenderer.Get()) {
    renderer->SetSharedMaterial(selected->Material());
  }
}

void HomeManager::Update() {
  if (MeshFilter* filter = meshFilter.Get()) {
    filter->GetTransform().Rotate({0.0F, kTurnSpeed * GetEngine().Clock().DeltaTime(), 0.0F});
  }
}

}  // namespace skyhop
