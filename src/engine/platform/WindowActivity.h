#pragma once

namespace skyhop {

// Whether the game window is in a state to run frames. Only an explicit loss (focus lost,
// minimised, hidden, sent to the background) suspends; a window that never had focus (a bare X
// server without a window manager) runs.
class WindowActivity {
 public:
  void FocusLost() { unfocused_ = true; }
  // Focus means the window is up and in front: whatever hid it is over.
  void FocusGained() { unfocused_ = minimized_ = hidden_ = false; }
  void Minimized() { minimized_ = true; }
  void Restored() { minimized_ = hidden_ = false; }
  void Hidden() { hidden_ = true; }
  void Shown() { hidden_ = false; }

  [[nodiscard]] bool IsSuspended() const { return unfocused_ || minimized_ || hidden_; }

 private:
  bool unfocused_ = false;
  bool minimized_ = false;
  bool hidden_ = false;
};

}  // namespace skyhop
