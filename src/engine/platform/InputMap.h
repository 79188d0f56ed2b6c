#pragma once

namespace skyhop {

class Keyboard;

// The desktop keys and gamepad buttons the game answers, named apart from any platform library
// so the window backend and the tests send them through the same map.
enum class DeskKey { Enter, Space, Escape, Left, Right, Up, Down, A, D, W, S };
enum class PadButton { A, B, Start, DpadLeft, DpadRight, DpadUp, DpadDown };

// Queues what the key means to the game: Esc is Back in a menu and Pause in a run at once, and
// whoever listens takes the one it means.
void QueueDeskKey(Keyboard& keys, DeskKey key);
// Queues what the gamepad button means: A confirms, B goes back, Start pauses, the d-pad steers.
void QueuePadButton(Keyboard& keys, PadButton button);

}  // namespace skyhop
