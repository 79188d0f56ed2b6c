#include "player/PlayerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Rounding.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "level_objects/ObstacleController.h"
#include "player/PlayerAxes.h"
#include "run/IngameManager.h"
#include "run/PlayerParamsConfiguration.h"
#include "services/QuickSwipeSetting.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {

// The player's event, kept by each engine's world.
struct PlayerEvents {
  Event<PlayerState> playerStateChanged;
};

void ShowEffect(ParticleSystem* effect, bool shown) {
  if (effect != nullptr) {
    effect->Owner().SetActive(shown);
  }
}
}  // namespace

Event<PlayerState>& PlayerController::PlayerStateChanged(Engine& engine) {
  return engine.Objects().Statics().Get<PlayerEvents>().playerStateChanged;
}

void PlayerController::OnCreate() {
  NewestInstance<PlayerController>::Claim(*this);
}

void PlayerController::OnDestroy() {
  NewestInstance<PlayerController>::Release(*this);
}

void PlayerController::OnEnable() {
  ingameStateListener_ = Subscription<IngameState>(
      IngameManager::IngameStateChanged(GetEngine()),
      [this](IngameState state) { IngameManager_IngameStateChanged(state); });
}

void PlayerController::OnDisable() {
  ingameStateListener_.Reset();
}

void PlayerController::SetPlayerParams(
    std::shared_ptr<const PlayerParamsConfiguration> playerParams) {
  playerParamsConfig_ = std::move(playerParams);
}

void PlayerController::SetPlayerState(PlayerState state) {
  if (state == playerState_) {
    return;
  }
  playerState_ = state;
  PlayerStateChanged(GetEngine()).Raise(state);
}

void PlayerController::IngameManager_IngameStateChanged(IngameState state) {
  switch (state) {
    case IngameState::Ingame_Playing:
      PlayerLiving();
      break;
    case IngameState::Ingame_CompleteLevel:
      PlayerCompletedLevel();
      break;
    case IngameState::Ingame_Revive:
    case IngameState::Ingame_GameOver:
      break;
  }
}

void PlayerController::PlayerLiving() {
  SetPlayerState(PlayerState::Player_Living);
  const IngameManager* run = IngameManager::Instance(GetEngine());
  if (run != nullptr && run->IsRevived()) {
    (void)StartRoutine(CRHandleActionsAfterRevived());
    return;
  }
  isStopControl_ = false;
  (void)StartRoutine(CRIncreaseMovementSpeed());
}

void PlayerController::PlayerCompletedLevel() {
  SetPlayerState(PlayerState::Player_CompletedLevel);
}

void PlayerController::PlayerDied() {
  SetPlayerState(PlayerState::Player_Died);
  if (GameObject* shield = shieldTrans.Get()) {
    shield->SetActive(false);
  }
}

void PlayerController::ActiveMagnetMode() {
  if (isActiveMagnetMode_) {
    return;
  }
  isActiveMagnetMode_ = true;
  (void)StartRoutine(CRCountDownMagnetMode());
}

void PlayerController::ActiveShieldMode() {
  if (isActiveShieldMode_) {
    return;
  }
  isActiveShieldMode_ = true;
  if (GameObject* shield = shieldTrans.Get()) {
    shield->SetActive(true);
  }
  (void)StartRoutine(CRCountDownShieldMode());
}

bool PlayerController::IsRevivePoint(const GameObject& platform) const {
  if (savedPlatformTrans_.Get() != &platform) {
    return false;
  }
  const IngameManager* run = IngameManager::Instance(GetEngine());
  return run != nullptr && !run->IsRevived();
}

float PlayerController::MagnetModeRemainingFraction() const {
  if (!isActiveMagnetMode_ || magnetModeActiveTime <= 0) {
    return 0.0F;
  }
  return std::clamp(magnetRemaining_ / static_cast<float>(magnetModeActiveTime), 0.0F, 1.0F);
}

float PlayerController::ShieldModeRemainingFraction() const {
  if (!isActiveShieldMode_ || shieldModeActiveTime <= 0) {
    return 0.0F;
  }
  return std::clamp(shieldRemaining_ / static_cast<float>(shieldModeActiveTime), 0.0F, 1.0F);
}

void PlayerController::Start() {
  SetPlayerState(PlayerState::Player_Prepare);
  startPosition_ = GetTransform().Position();
  DressInSelectedCharacter();
  isActiveMagnetMode_ = false;
  isActiveShieldMode_ = false;
  isStopControl_ = true;
  if (Rigidbody* rigid = playerRigid.Get()) {
    rigid->SetKinematic(true);
  }
  if (GameObject* shield = shieldTrans.Get()) {
    shield->SetActive(false);
  }
  ShowEffect(burnedEffect.Get(), false);
  ShowEffect(freezedEffect.Get(), false);
  if (MeshRenderer* renderer = meshRenderer.Get()) {
    originalColor_ = renderer->Material().GetColor();
    bodyRestPosition_ = renderer->GetTransform().LocalPosition();
    bodyRestRotation_ = renderer->GetTransform().LocalRotation();
  }
}

void PlayerController::DressInSelectedCharacter() {
  if (listCharacterLook.empty()) {
    return;
  }
  // The roster turns a selection the player could not have made into one of theirs; a store
  // edited by hand or a shorter roster must not leave the player without a body either way.
  const ServicesManager* services = ServicesManager::Instance(GetEngine());
  const int selected = services != nullptr && services->characterContainer
                           ? services->GetCharacterContainer().PlayedCharacterIndex()
                           : GetEngine().Store().GetInt(StoreKeys::PPK_SELECTED_CHARACTER, 0);
  const auto last = static_cast<int>(listCharacterLook.size()) - 1;
  const CharacterLook& look =
      listCharacterLook[static_cast<std::size_t>(std::clamp(selected, 0, last))];
  const std::shared_ptr<const Mesh> body = look.body != nullptr ? look.body->Get() : nullptr;
  if (MeshFilter* filter = meshFilter.Get()) {
    filter->SetSharedMesh(body);
  }
  if (MeshRenderer* renderer = meshRenderer.Get()) {
    renderer->SetSharedMaterial(look.material);
    (void)renderer->Material();  // from here on colour changes touch only this body
  }
  if (MeshCollider* collider = meshCollider.Get()) {
    collider->SetMesh(body);
  }
}

SoundManager* PlayerController::Sounds() const {
  ServicesManager* services = ServicesManager::Instance(GetEngine());
  return services != nullptr && services->soundManager ? &services->GetSoundManager() : nullptr;
}

glm::vec3 PlayerController::BodyPosition() const {
  const MeshRenderer* renderer = meshRenderer.Get();
  return renderer != nullptr ? renderer->GetTransform().Position() : GetTransform().Position();
}

void PlayerController::Update() {
  if (playerState_ != PlayerState::Player_Living || isStopControl_ || !ownControl_) {
    return;
  }
  Transform& transform = GetTransform();
  const float dt = GetEngine().Clock().DeltaTime();
  transform.SetPosition(transform.Position() + kPlayerForward * movementSpeed_ * dt);

  ReadSwipe();

  PhysicsWorld& physics = GetEngine().Physics();
  // Crossing the line outranks a hit or a fall met in the same frame.
  const bool reachedFinish = TouchesFinish();
  if (!isFlipping_) {
    if (!isActiveShieldMode_ && !reachedFinish) {
      if (ObstacleController* obstacle = FindTouchedObstacle()) {
        isStopControl_ = true;
        (void)StartRoutine(CRHandleCollidedObstacle(Ref<ObstacleController>(obstacle)));
      }
    }
    const std::optional<RaycastHit> ground = physics.Raycast(
        transform.Position() + kPlayerUp, kPlayerDown, kGroundRayLength, platformLayerMask);
    if (ground) {
      raycastHit_ = *ground;
      if (ground->root != nullptr && savedPlatformTrans_.Get() != ground->root) {
        savedPlatformTrans_ = ground->root;
      }
    } else if (!reachedFinish) {
      isStopControl_ = true;
      (void)StartRoutine(CRForcePlayerFall());
    }
  }
  if (reachedFinish) {
    isStopControl_ = true;
    if (IngameManager* run = IngameManager::Instance(GetEngine())) {
      run->CompletedLevel();
    }
    (void)StartRoutine(CRHandleActionsReachedFinishLine());
  }
}

void PlayerController::ReadSwipe() {
  const Pointer& pointer = GetEngine().Input();
  bool handled = false;
  if (pointer.WentDown()) {
    firstInputX_ = PointerWorldX();
    // Read at every touch, so a switch flipped anywhere counts from the next one.
    quickTouch_ = readsQuickSwipeSetting && QuickSwipeSetting::IsOn(GetEngine().Store());
    touchHopped_ = false;
    handled = true;
  } else if (quickTouch_) {
    // One hop per touch, from the first frame the finger is far enough and no hop is under way.
    if (!touchHopped_ && (pointer.IsHeld() || pointer.WentUp()) && !isFlipping_) {
      const float x = PointerWorldX();
      if (std::abs(x - firstInputX_) >= swipeThresholdAmount) {
        touchHopped_ = TrySwitchLane(x < firstInputX_);
        handled = true;
      }
    }
  } else if (pointer.WentUp()) {
    const float x = PointerWorldX();
    if (std::abs(x - firstInputX_) >= swipeThresholdAmount && !isFlipping_) {
      TrySwitchLane(x < firstInputX_);
      handled = true;
    }
  }
  // Desktop keys make exactly the hop a swipe would, under the same rules.
  const Keyboard& keys = GetEngine().Keys();
  if (!handled && !isFlipping_) {
    if (keys.WentDown(Keyboard::Key::Left)) {
      TrySwitchLane(true);
    } else if (keys.WentDown(Keyboard::Key::Right)) {
      TrySwitchLane(false);
    }
  }
}

float PlayerController::PointerWorldX() const {
  const Camera* camera = GetEngine().Rendering().MainCamera();
  if (camera == nullptr) {
    return 0.0F;
  }
  return camera->ScreenToWorld(GetEngine().Input().Position(), kPointerDepth).x;
}

bool PlayerController::TrySwitchLane(bool toLeft) {
  const double lane = RoundHalfToEven(GetTransform().Position().x);
  if (toLeft ? lane < 0.0 : lane > 0.0) {
    return false;  // no lane beyond the outer one
  }
  if (SoundManager* sounds = Sounds()) {
    sounds->PlaySound(sounds->PlayerJumped());
  }
  isFlipping_ = true;
  ++hops_;
  const glm::vec3 position = GetTransform().Position();
  if (toLeft) {
    (void)StartRoutine(CRSwitchLane(position + kLaneStep * kPlayerLeft, kPlayerForward));
  } else {
    (void)StartRoutine(CRSwitchLane(position + kLaneStep * kPlayerRight, kPlayerBack));
  }
  return true;
}

ObstacleController* PlayerController::FindTouchedObstacle() const {
  for (Collider* collider : GetEngine().Physics().OverlapBox(
           BodyPosition(), kObstacleBoxHalfExtents, GetTransform().Rotation(), obstacleLayerMask)) {
    // Obstacles stand on (are parented to) their platform: the obstacle is the nearest holder
    // of an ObstacleController above the touched part.
    for (GameObject* object = &collider->Owner(); object != nullptr; object = object->Parent()) {
      if (auto* obstacle = object->GetComponent<ObstacleController>()) {
        return obstacle;
      }
    }
  }
  return nullptr;
}

bool PlayerController::TouchesFinish() const {
  const MeshRenderer* renderer = meshRenderer.Get();
  if (renderer == nullptr) {
    return false;
  }
  const glm::vec3 extents = renderer->WorldBounds().Extents();
  return !GetEngine()
              .Physics()
              .OverlapBox(BodyPosition(), extents, GetTransform().Rotation(), finishLayerMask)
              .empty();
}

void PlayerController::ResetBodyPose() {
  if (MeshRenderer* renderer = meshRenderer.Get()) {
    Transform& body = renderer->GetTransform();
    body.SetLocalPosition(bodyRestPosition_);
    body.SetLocalRotation(bodyRestRotation_);
  }
}

glm::vec3 PlayerController::CalculateQuadraticBezierPoint(float t, const glm::vec3& from,
                                                          const glm::vec3& middle,
                                                          const glm::vec3& to) {
  const float u = 1.0F - t;
  return u * u * from + 2.0F * u * t * middle + t * t * to;
}

std::vector<glm::vec3> PlayerController::GetCalculatedList(const glm::vec3& endPos) const {
  const glm::vec3 start = GetTransform().Position();
  const glm::vec3 middle =
      start + (endPos - start) * 0.5F + kPlayerUp * static_cast<float>(heightAmount);
  const float points =
      playerParamsConfig_ != nullptr ? playerParamsConfig_->PlayerJumpingPoints() : 0.0F;
  std::vector<glm::vec3> list{start};
  for (int i = 1; static_cast<float>(i) <= points; ++i) {
    list.push_back(
        CalculateQuadraticBezierPoint(static_cast<float>(i) / points, start, middle, endPos));
  }
  return list;
}

}  // namespace skyhop
