// The player's timed routines: the lane-switch jump, the outcomes of hits and falls, the return
// after a revival, the speed ramp, the run-out past the finish and the power-mode countdowns.
#include <algorithm>
#include <cmath>

#include "effects/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "level_objects/ObstacleController.h"
#include "player/CameraController.h"
#include "player/PlayerAxes.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PlayerParamsConfiguration.h"
#include "services/SoundManager.h"

namespace skyhop {

namespace {

// Falls and hits.
constexpr float kEdgeProbeRadius = 0.25F;
constexpr float kEdgeProbeLength = 1.5F;
constexpr float kFallImpulse = 30.0F;
constexpr float kFallSpin = 15.0F;
constexpr double kExplodeWait = 0.5;
constexpr double kFallWait = 0.5;
constexpr double kBurnWait = 1.0;
constexpr double kReviveWait = 0.5;
constexpr float kSpeedRampSeconds = 1.0F;
constexpr float kRunOutSeconds = 6.0F;

void PlayEffect(ParticleSystem* effect) {
  if (effect != nullptr) {
    effect->Owner().SetActive(true);
    effect->Play();
  }
}
}  // namespace

Routine PlayerController::CRSwitchLane(glm::vec3 endPos, glm::vec3 rotateDirection) {
  const std::vector<glm::vec3> listPositions = GetCalculatedList(endPos);
  const float tAngle = 360.0F / static_cast<float>(listPositions.size());
  Transform& transform = GetTransform();
  for (const glm::vec3& point : listPositions) {
    transform.SetPosition({point.x, point.y, transform.Position().z});
    if (MeshRenderer* renderer = meshRenderer.Get()) {
      renderer->GetTransform().RotateAround(transform.Position(), rotateDirection, tAngle);
    }
    co_await NextFrame();
  }
  // A whole turn: the body is upright again (without the float drift of the many small turns).
  ResetBodyPose();
  if (playerState_ == PlayerState::Player_CompletedLevel) {
    // The line was crossed in the air: the run-out carries the player on, whatever is below.
    isFlipping_ = false;
    co_return;
  }

  PhysicsWorld& physics = GetEngine().Physics();
  const std::optional<RaycastHit> ground = physics.Raycast(
      transform.Position() + kPlayerUp, kPlayerDown, kGroundRayLength, platformLayerMask);
  if (ground) {
    raycastHit_ = *ground;
    if (!isActiveShieldMode_) {
      if (ObstacleController* obstacle = FindTouchedObstacle()) {
        isStopControl_ = true;
        (void)StartRoutine(CRHandleCollidedObstacle(Ref<ObstacleController>(obstacle)));
        co_return;
      }
    }
    co_await NextFrame();
    if (SoundManager* sounds = Sounds()) {
      sounds->PlaySound(sounds->PlayerLanded());
    }
    if (EffectManager* effects = EffectManager::Instance(GetEngine())) {
      effects->CreateSquareEffect(transform.Position());
    }
    isFlipping_ = false;
    co_return;
  }

  // Jumped into a gap: a platform edge just ahead throws the body back, else it tumbles on.
  isStopControl_ = true;
  const std::optional<RaycastHit> edge =
      physics.SphereCast(transform.Position(), kEdgeProbeRadius, transform.Forward(),
                         kEdgeProbeLength, platformLayerMask);
  if (edge) {
    raycastHit_ = *edge;
  }
  co_await NextFixedStep();
  if (edge) {
    ThrowBody(glm::normalize(2.0F * kPlayerDown - kPlayerForward), -kFallSpin);
  } else {
    ThrowBody(glm::normalize(kPlayerForward + 2.0F * kPlayerDown), kFallSpin);
  }
  co_await WaitSeconds(kFallWait);
  ReportDeath();
}

void PlayerController::ThrowBody(const glm::vec3& impulseDirection, float angularImpulse) {
  if (SoundManager* sounds = Sounds()) {
    sounds->PlaySound(sounds->PlayerFalled());
  }
  if (Rigidbody* rigid = playerRigid.Get()) {
    rigid->SetKinematic(false);
    rigid->AddImpulse(impulseDirection * kFallImpulse);
    rigid->AddAngularImpulse(kPlayerRight * angularImpulse);
  }
}

void PlayerController::ReportDeath() {
  if (playerState_ == PlayerState::Player_CompletedLevel) {
    return;  // a completed level is final
  }
  PlayerDied();
  if (IngameManager* run = IngameManager::Instance(GetEngine())) {
    run->HandlePlayerDied();
  }
}

Routine PlayerController::CRForcePlayerFall() {
  co_await NextFixedStep();
  ThrowBody(glm::normalize(kPlayerForward + 1.5F * kPlayerDown), kFallSpin);
  co_await WaitSeconds(kFallWait);
  ReportDeath();
}

Routine PlayerController::CRHandleCollidedObstacle(Ref<ObstacleController> obstacleController) {
  const ObstacleController* obstacle = obstacleController.Get();
  if (obstacle == nullptr) {
    co_return;
  }
  SoundManager* sounds = Sounds();
  MeshRenderer* renderer = meshRenderer.Get();
  double wait = kExplodeWait;
  switch (obstacle->GetObstacleType()) {
    case ObstacleType::SPIKE_OBSTACLE:
    case ObstacleType::SPINNER_OBSTACLE:
      if (sounds != nullptr) {
        sounds->PlaySound(sounds->PlayerExploded());
      }
      if (renderer != nullptr) {
        renderer->SetEnabled(false);
      }
      if (CameraController* camera = CameraController::Instance(GetEngine())) {
        (void)camera->StartRoutine(camera->CRShake());
      }
      if (EffectManager* effects = EffectManager::Instance(GetEngine())) {
        effects->CreatePlayerExplodeEffect(
            renderer != nullptr ? renderer->GetSharedMesh() : nullptr, GetTransform().Position(),
            GetTransform().EulerAngles());
      }
      break;
    case ObstacleType::FIRE_OBSTACLE:
      if (sounds != nullptr) {
        sounds->PlaySound(sounds->PlayerBurned());
      }
      if (renderer != nullptr) {
        renderer->Material().SetColor(burnedColor);
      }
      PlayEffect(burnedEffect.Get());
      wait = kBurnWait;
      break;
    case ObstacleType::ICE_OBSTACLE:
      if (sounds != nullptr) {
        sounds->PlaySound(sounds->PlayerFreezed());
      }
      if (renderer != nullptr) {
        renderer->Material().SetColor(freezedColor);
      }
      PlayEffect(freezedEffect.Get());
      wait = kBurnWait;
      break;
  }
  co_await WaitSeconds(wait);
  ReportDeath();
}

Routine PlayerController::CRHandleActionsAfterRevived() {
  isActiveMagnetMode_ = false;
  isActiveShieldMode_ = false;
  if (MeshRenderer* renderer = meshRenderer.Get()) {
    renderer->SetEnabled(true);
    renderer->Material().SetColor(originalColor_);
  }
  if (Rigidbody* rigid = playerRigid.Get()) {
    rigid->SetKinematic(true);
  }
  ResetBodyPose();
  Transform& transform = GetTransform();
  transform.SetEulerAngles({0.0F, 0.0F, 0.0F});
  // With no platform seen yet the player died on the start platform, which lies where it began.
  const GameObject* platform = savedPlatformTrans_.Get();
  transform.SetPosition(platform != nullptr ? platform->GetTransform().Position() : startPosition_);
  transform.LookAt(transform.Position() + kPlayerForward);
  if (ParticleSystem* burned = burnedEffect.Get()) {
    burned->Owner().SetActive(false);
  }
  if (ParticleSystem* freezed = freezedEffect.Get()) {
    freezed->Owner().SetActive(false);
  }
  co_await WaitSeconds(kReviveWait);
  isFlipping_ = false;
  isStopControl_ = false;
  (void)StartRoutine(CRIncreaseMovementSpeed());
}

Routine PlayerController::CRIncreaseMovementSpeed() {
  const float fullSpeed =
      playerParamsConfig_ != nullptr ? playerParamsConfig_->PlayerMovementSpeed() : 0.0F;
  movementSpeed_ = 0.0F;
  float t = 0.0F;
  do {
    t += GetEngine().Clock().DeltaTime();
    movementSpeed_ = std::min(1.0F, t / kSpeedRampSeconds) * fullSpeed;
    co_await NextFrame();
  } while (t < kSpeedRampSeconds);
  movementSpeed_ = fullSpeed;
}

Routine PlayerController::CRHandleActionsReachedFinishLine() {
  const float fullSpeed =
      playerParamsConfig_ != nullptr ? playerParamsConfig_->PlayerMovementSpeed() : 0.0F;
  float timeCount = kRunOutSeconds;
  Transform& transform = GetTransform();
  do {
    const float dt = GetEngine().Clock().DeltaTime();
    timeCount -= dt;
    transform.SetPosition(transform.Position() + transform.Forward() * fullSpeed * dt);
    co_await NextFrame();
  } while (timeCount > 0.0F);
}

Routine PlayerController::CRCountDownMagnetMode() {
  magnetRemaining_ = static_cast<float>(magnetModeActiveTime);
  while (magnetRemaining_ > 0.0F) {
    co_await NextFrame();
    magnetRemaining_ -= GetEngine().Clock().DeltaTime();
    if (playerState_ != PlayerState::Player_Living) {
      break;
    }
  }
  isActiveMagnetMode_ = false;
}

Routine PlayerController::CRCountDownShieldMode() {
  shieldRemaining_ = static_cast<float>(shieldModeActiveTime);
  while (shieldRemaining_ > 0.0F) {
    co_await NextFrame();
    shieldRemaining_ -= GetEngine().Clock().DeltaTime();
    if (playerState_ != PlayerState::Player_Living) {
      break;
    }
  }
  if (GameObject* shield = shieldTrans.Get()) {
    shield->SetActive(false);
  }
  isActiveShieldMode_ = false;
}

}  // namespace skyhop
