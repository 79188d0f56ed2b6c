#pragma once

#include <memory>

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace skyhop {

class PlayerParamsConfiguration;

// The player's character in a level run: its state, the run's parameters it plays with, and the
// reference point that level objects measure themselves against.
class PlayerController final : public Cloneable<PlayerController> {
 public:
  // Raised with the new state on every change of the player's state.
  static inline Event<PlayerState> PlayerStateChanged;

  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static PlayerController* Instance(Engine& engine) {
    return NewestInstance<PlayerController>::Get(engine);
  }

  [[nodiscard]] PlayerState GetPlayerState() const { return playerState_; }
  // Takes the run's speed and jump parameters (shared with the run manager).
  void SetPlayerParams(std::shared_ptr<const PlayerParamsConfiguration> playerParams);
  [[nodiscard]] const PlayerParamsConfiguration* PlayerParams() const {
    return playerParams_.get();
  }

  [[nodiscard]] bool IsActiveMagnetMode() const { return isActiveMagnetMode_; }
  [[nodiscard]] bool IsActiveShieldMode() const { return isActiveShieldMode_; }
  // True while the player is alive and running: the only state in which level objects retire.
  [[nodiscard]] bool IsLiving() const { return playerState_ == PlayerState::Player_Living; }

  // Writing the current state does nothing; a new state is stored, then announced.
  void SetPlayerState(PlayerState state);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Follows the run: play brings the player to life, a completed level marks it finished.
  void IngameManager_IngameStateChanged(IngameState state);

  Subscription<IngameState> ingameStateListener_;
  PlayerState playerState_ = PlayerState::Player_Prepare;
  std::shared_ptr<const PlayerParamsConfiguration> playerParams_;
  bool isActiveMagnetMode_ = false;
  bool isActiveShieldMode_ = false;
};

}  // namespace skyhop
