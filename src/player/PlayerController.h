#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "player/CharacterLook.h"

namespace skyhop {

class GameObject;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class ObstacleController;
class ParticleSystem;
class PlayerParamsConfiguration;
class Rigidbody;
class SoundManager;

// The player's character in a level run: runs forward on its own, hops lanes on a swipe along
// a precomputed arc, and decides the run by its landings, hits, falls and the finish. It is also
// the reference point that level objects and the camera measure themselves against.
class PlayerController final : public Cloneable<PlayerController> {
 public:
  // Half extents of the box around the body that meets obstacles.
  static constexpr glm::vec3 kObstacleBoxHalfExtents{0.8F, 1.0F, 1.25F};
  // Screen points become world points this far in front of the camera.
  static constexpr float kPointerDepth = 10.0F;
  static constexpr float kLaneStep = 5.0F;
  static constexpr float kGroundRayLength = 10.0F;

  // Raised with the new state on every change of the player's state; each engine has its own.
  [[nodiscard]] static Event<PlayerState>& PlayerStateChanged(Engine& engine);

  float swipeThresholdAmount = 1.0F;
  // Whether a touch may hop as soon as it has travelled the threshold, when the player has chosen
  // that (QuickSwipeSetting); off, every swipe waits for its release. The autopilot, which times
  // its releases, turns it off.
  bool readsQuickSwipeSetting = true;
  int heightAmount = 10;
  Color burnedColor{0.5F, 0.5F, 0.5F, 1.0F};
  Color freezedColor{0.0F, 0.0F, 1.0F, 1.0F};
  int magnetModeActiveTime = 15;
  int shieldModeActiveTime = 10;
  Ref<MeshFilter> meshFilter;
  Ref<MeshRenderer> meshRenderer;
  Ref<MeshCollider> meshCollider;
  Ref<Rigidbody> playerRigid;
  Ref<GameObject> shieldTrans;
  Ref<ParticleSystem> burnedEffect;
  Ref<ParticleSystem> freezedEffect;
  LayerMask platformLayerMask;
  LayerMask obstacleLayerMask;
  LayerMask finishLayerMask;
  // The characters to dress the body in, by the stored selection (one default for now).
  std::vector<CharacterLook> listCharacterLook;

  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static PlayerController* Instance(Engine& engine) {
    return NewestInstance<PlayerController>::Get(engine);
  }

  [[nodiscard]] PlayerState GetPlayerState() const { return playerState_; }
  // True while the player is alive and running: the only state in which level objects retire.
  [[nodiscard]] bool IsLiving() const { return playerState_ == PlayerState::Player_Living; }
  [[nodiscard]] bool IsActiveMagnetMode() const { return isActiveMagnetMode_; }
  [[nodiscard]] bool IsActiveShieldMode() const { return isActiveShieldMode_; }
  // Takes the run's speed and jump parameters (shared with the run manager).
  void SetPlayerParams(std::shared_ptr<const PlayerParamsConfiguration> playerParams);
  [[nodiscard]] const PlayerParamsConfiguration* PlayerParams() const {
    return playerParamsConfig_.get();
  }

  // Power modes, switched on by the items; a running mode is neither restarted nor lengthened.
  void ActiveMagnetMode();
  void ActiveShieldMode();
  // What is left of each mode's time, 1 when full and 0 when over; read by the mode bars.
  [[nodiscard]] float MagnetModeRemainingFraction() const;
  [[nodiscard]] float ShieldModeRemainingFraction() const;

  // The end of every death routine.
  void PlayerDied();

  // Hands the player over to something that carries it (the level-design fly-through, a test
  // that needs it held still): no forward motion, input, hits, falls or finish of its own.
  void SetOwnControl(bool enabled) { ownControl_ = enabled; }
  [[nodiscard]] bool HasOwnControl() const { return ownControl_; }

  // Read-outs of the run-time state, for the camera, the views and tests.
  [[nodiscard]] float MovementSpeed() const { return movementSpeed_; }
  [[nodiscard]] bool IsFlipping() const { return isFlipping_; }
  // Lane hops started in this run, by swipe or key, whoever made them.
  [[nodiscard]] int Hops() const { return hops_; }
  [[nodiscard]] bool IsStopControl() const { return isStopControl_; }
  [[nodiscard]] float FirstInputX() const { return firstInputX_; }
  [[nodiscard]] GameObject* SavedPlatformTrans() const { return savedPlatformTrans_.Get(); }
  // True for the platform a revive would put the player back on, while the run can still offer
  // one: that platform must stay where it is, even when left far behind.
  [[nodiscard]] bool IsRevivePoint(const GameObject& platform) const;
  [[nodiscard]] const Color& OriginalColor() const { return originalColor_; }

  // A point of the quadratic curve from `from` over `middle` to `to`, t in [0, 1].
  [[nodiscard]] static glm::vec3 CalculateQuadraticBezierPoint(float t, const glm::vec3& from,
                                                               const glm::vec3& middle,
                                                               const glm::vec3& to);
  // The arc of a lane switch from the player's position to `endPos`: the start point, then one
  // point per jumping point, ending on `endPos`.
  [[nodiscard]] std::vector<glm::vec3> GetCalculatedList(const glm::vec3& endPos) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Tests reach the state setter through this one door; the game never does.
  friend class PlayerTestSeam;

  void SetPlayerState(PlayerState state);
  void IngameManager_IngameStateChanged(IngameState state);
  void PlayerLiving();
  void PlayerCompletedLevel();
  void DressInSelectedCharacter();

  // Per-frame pieces.
  void ReadSwipe();
  // True when the hop started (the lane beyond exists).
  bool TrySwitchLane(bool toLeft);
  [[nodiscard]] float PointerWorldX() const;
  // The touched obstacle under the body box, or null; colliders that belong to no obstacle are
  // passed over.
  [[nodiscard]] ObstacleController* FindTouchedObstacle() const;
  [[nodiscard]] bool TouchesFinish() const;
  [[nodiscard]] glm::vec3 BodyPosition() const;
  [[nodiscard]] SoundManager* Sounds() const;
  void ResetBodyPose();

  Routine CRSwitchLane(glm::vec3 endPos, glm::vec3 rotateDirection);
  Routine CRHandleCollidedObstacle(Ref<ObstacleController> obstacleController);
  Routine CRForcePlayerFall();
  Routine CRHandleActionsAfterRevived();
  Routine CRIncreaseMovementSpeed();
  Routine CRHandleActionsReachedFinishLine();
  Routine CRCountDownMagnetMode();
  Routine CRCountDownShieldMode();
  // Gives the rigid body over to gravity with a push and a spin, then reports the death.
  void ThrowBody(const glm::vec3& impulseDirection, float angularImpulse);
  void ReportDeath();

  Subscription<IngameState> ingameStateListener_;
  bool isActiveMagnetMode_ = false;
  bool isActiveShieldMode_ = false;
  PlayerState playerState_ = PlayerState::Player_Prepare;
  std::shared_ptr<const PlayerParamsConfiguration> playerParamsConfig_;
  Ref<GameObject> savedPlatformTrans_;
  Color originalColor_{1.0F, 1.0F, 1.0F, 1.0F};
  RaycastHit raycastHit_;
  float movementSpeed_ = 0.0F;
  float firstInputX_ = 0.0F;
  // The touch under way hops as soon as it has travelled far enough, and has done so.
  bool quickTouch_ = false;
  bool touchHopped_ = false;
  bool isFlipping_ = false;
  int hops_ = 0;
  bool isStopControl_ = false;
  bool ownControl_ = true;
  // The body's place under the player at rest, put back after a roll or a fall.
  glm::vec3 bodyRestPosition_{0.0F};
  glm::quat bodyRestRotation_{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 startPosition_{0.0F};
  float magnetRemaining_ = 0.0F;
  float shieldRemaining_ = 0.0F;
};

}  // namespace skyhop
