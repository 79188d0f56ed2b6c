#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace skyhop {

// The few keys the game listens to on a desktop, read once per frame, whatever sent them: the
// keyboard or a gamepad. The window backend (or a test) queues presses; they take effect at the
// start of the next frame, like the pointer's.
class Keyboard {
 public:
  enum class Key : std::size_t {
    Left,   // a lane to the left; arrow, A, d-pad or stick
    Right,  // a lane to the right
    Up,     // menus
    Down,
    Confirm,  // the screen's main button: Enter, Space, gamepad A
    Back,     // the screen's back button: Esc, gamepad B
    Pause,    // a run pauses: Esc, gamepad Start, the window losing focus
    Count
  };

  // True in the frame after the key was pressed (auto-repeat is not a press).
  [[nodiscard]] bool WentDown(Key key) const { return wentDown_[static_cast<std::size_t>(key)]; }

  void QueuePress(Key key) { queue_.push_back(key); }
  // What the next BeginFrame will apply, in order (a recording reads it).
  [[nodiscard]] const std::vector<Key>& Queued() const { return queue_; }
  // Applies the queued presses.
  void BeginFrame() {
    wentDown_.fill(false);
    for (const Key key : queue_) {
      wentDown_[static_cast<std::size_t>(key)] = true;
    }
    queue_.clear();
  }

 private:
  std::vector<Key> queue_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> wentDown_{};
};

}  // namespace skyhop
