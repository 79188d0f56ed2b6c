#pragma once

namespace skyhop {
class Camera;
class Engine;
}  // namespace skyhop

namespace skyhop::icon {

// The icon's picture: the player's character in mid-hop above a green platform, a coin ahead
// of it, under the first level's sky, seen by a main camera framing a square (returned, so a
// wider view of the same scene can be taken).
Camera& BuildIconScene(Engine& engine);

}  // namespace skyhop::icon
