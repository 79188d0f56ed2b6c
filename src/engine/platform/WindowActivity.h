#pragma once

namespace skyhop {

// Whether the game window is in a state to run frames. Only an explicit loss (focus lost,
// minimised, hidden, sent to the background) suspends; a window that never had focus (a bare X
// server without a window manager) runs.
class WindowActivity {
 public:
  void FocusLost() { unfocused_ = wentAway_ = true; }
  // Focus means the window is up and in front: whatever hid it is over.
  void FocusGained() { unfocused_ = minimized_ = hidden_ = false; }
  void Minimized() { minimized_ = wentAway_ = true; }
  void Restored() { minimized_ = hidden_ = false; }
  void Hidden() { hidden_ = wentAway_ = true; }
  void Shown() { hidden_ = false; }

  [[nodiscard]] bool IsSuspended() const { return unfocused_ || minimized_ || hidden_; }
  // Whether the window went away at some moment since the last call, back already or not. A
  // browser runs no frame while its page is hidden, so the page's hiding and showing arrive
  // together, between two frames: the run must still pause as for any time away.
  [[nodiscard]] bool TakeWentAway() {
    const bool went = wentAway_;
    wentAway_ = false;
    return went;
  }

 private:
  bool unfocused_ = false;
  bool minimized_ = false;
  bool hidden_ = false;
  bool wentAway_ = false;
};

}  // namespace skyhop
