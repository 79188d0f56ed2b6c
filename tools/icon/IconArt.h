#pragma once

namespace skyhop {
class Engine;
}

namespace skyhop::icon {

// The icon's picture: the player's character in mid-hop above a green platform, a coin ahead
// of it, under the first level's sky, seen by a main camera framing a square.
void BuildIconScene(Engine& engine);

}  // namespace skyhop::icon
