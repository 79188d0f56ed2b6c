#pragma once

#include "player/PlayerController.h"

namespace skyhop {

// Puts the player into a state the run would otherwise have to play its way to.
class PlayerTestSeam {
 public:
  static void SetState(PlayerController& player, PlayerState state) {
    player.SetPlayerState(state);
  }
  // Alive, but not running or testing anything of its own: a reference point held still.
  static void LiveHeldStill(PlayerController& player) {
    player.SetOwnControl(false);
    player.SetPlayerState(PlayerState::Player_Living);
  }
};

}  // namespace skyhop
