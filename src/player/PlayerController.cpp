#include "player/PlayerController.h"

namespace skyhop {

void PlayerController::OnCreate() { NewestInstance<PlayerController>::Claim(*this); }

void PlayerController::OnDestroy() { NewestInstance<PlayerController>::Release(*this); }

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
