#pragma once

namespace skyhop {

class Engine;
class PauseController;

namespace pause_overlay {

// The run's pause: a canvas above every screen that dims the game and shows "Paused" or the
// countdown, with the controller that drives it. Hidden until a pause.
PauseController& MakePauseOverlay(Engine& engine);

}  // namespace pause_overlay
}  // namespace skyhop
