#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "autopilot/Finger.h"
#include "autopilot/ScriptedPress.h"
#include "autopilot/SteadyButton.h"
#include "engine/core/Component.h"
#include "engine/core/Keyboard.h"

namespace skyhop {

// Presses scripted on the command line, on an object kept across scene loads, one after the
// other in the order given. From its frame on, a press waits for what it names and then:
// taps the active button of that name at its centre through the pointer, as a finger would;
// presses a key as the keyboard would (Left, Right, Up, Down, Confirm, Back, Pause); or swipes
// a finger across the screen (SwipeLeft, SwipeRight). What is still waiting when
// the program ends is named in one error line, so a script that missed its screen says so.
class PressScript final : public Cloneable<PressScript> {
 public:
  // Frames a swipe takes, and how far it goes, as a share of the screen's width: far enough to
  // bring the carousel's next character to the middle.
  static constexpr int kSwipeFrames = 16;
  static constexpr float kSwipeWidth = 0.8F;
  // Frames a button must hold still on screen before the finger goes down on it: one that is
  // still sliding in would move out from under the finger before it lets go.
  static constexpr int kSteadyFrames = 5;

  std::vector<ScriptedPress> presses;

  // The key a press names, if it names one.
  [[nodiscard]] static std::optional<Keyboard::Key> KeyNamed(std::string_view name);
  // How many presses are done.
  [[nodiscard]] std::size_t Done() const { return next_; }

 protected:
  // A button of the pause overlay, or a key that resumes, must reach a paused game too.
  [[nodiscard]] bool RunsWhilePaused() const override { return true; }
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // One frame of the current press; true once it is done.
  bool Step(const ScriptedPress& press);
  bool StepSwipe(float direction);

  Finger finger_;
  SteadyButton steady_{kSteadyFrames};
  std::size_t next_ = 0;
  int swipeFrame_ = 0;
};

}  // namespace skyhop
