#pragma once

namespace skyhop {

class Engine;
class PlayerController;

namespace player_template {

// The player: a root that runs and hops, and below it the body (mesh, renderer, mesh collider
// on the player layer and a kinematic rigid body, all on one object so a fall collides), the
// shield bubble and the burn and frost effects, all hidden at start.
PlayerController& MakePlayer(Engine& engine);

}  // namespace player_template
}  // namespace skyhop
