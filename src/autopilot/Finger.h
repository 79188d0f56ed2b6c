#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace skyhop {

class Button;
class GameObject;
class Pointer;

// A finger on the screen for the bots: taps a button where the screen shows it, or drags
// sideways, through the engine's pointer exactly as a player's touches arrive.
class Finger {
 public:
  // Frames the finger rests on a button before it lets go.
  static constexpr int kTapFrames = 4;

  // One frame of a tap on `button`: presses at its centre, holds, lets go; true while the tap
  // is still under way (so call it again next frame), false in the frame it lets go.
  bool Tap(Pointer& pointer, const Button& button);
  // One frame of a tap at a point of the screen.
  bool TapAt(Pointer& pointer, glm::vec2 point);
  // Keeps the finger down and moves it by `step` this frame (pressing first at `from`).
  void Drag(Pointer& pointer, glm::vec2 from, glm::vec2 step);
  // Lifts a dragging finger.
  void Lift(Pointer& pointer);
  [[nodiscard]] bool IsDown() const { return at_.has_value(); }

  // The active button named `name` anywhere below `root`, or null.
  [[nodiscard]] static Button* FindButton(const GameObject& root, std::string_view name);

 private:
  std::optional<glm::vec2> at_;
  int heldFrames_ = 0;
};

}  // namespace skyhop
