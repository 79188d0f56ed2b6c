#include "player/PlayerController.h"

#include "run/IngameManager.h"

namespace skyhop {

void PlayerController::OnCreate() {
  NewestInstance<PlayerController>::Claim(*this);
}

void PlayerController::OnEnable() {
  ingameStateListener_ = Subscription<IngameState>(
      IngameManager::IngameStateChanged,
      [this](IngameState state) { IngameManager_IngameStateChanged(state); });
}

void PlayerController::OnDisable() {
  ingameStateListener_.Reset();
}

void PlayerController::IngameManager_IngameStateChanged(IngameState state) {
  switch (state) {
    case IngameState::Ingame_Playing:
      SetPlayerState(PlayerState::Player_Living);
      break;
    case IngameState::Ingame_CompleteLevel:
      SetPlayerState(PlayerState::Player_CompletedLevel);
      break;
    case IngameState::Ingame_Revive:
    case IngameState::Ingame_GameOver:
      break;
  }
}

void PlayerController::OnDestroy() {
  NewestInstance<PlayerController>::Release(*this);
}

void PlayerController::SetPlayerParams(
    std::shared_ptr<const PlayerParamsConfiguration> playerParams) {
  playerParams_ = std::move(playerParams);
}

void PlayerController::SetPlayerState(PlayerState state) {
  if (state == playerState_) {
    return;
  }
  playerState_ = state;
  PlayerStateChanged.Raise(state);
}

}  // namespace skyhop
