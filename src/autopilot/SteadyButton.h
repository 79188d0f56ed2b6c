#pragma once

#include <string_view>

#include <glm/vec4.hpp>

namespace skyhop {

class Button;
class Engine;

// Tells the bots when a button is ready for a finger: it takes taps and has held still on screen
// for a number of frames in a row (its panel has slid in and it has popped up to full size). One
// that is still moving would slide out from under the finger before it lets go.
class SteadyButton {
 public:
  explicit SteadyButton(int frames) : frames_(frames) {}

  // The first button of that name, in the order the scenes made them, that takes taps now.
  [[nodiscard]] static Button* Find(Engine& engine, std::string_view name);
  // Whether `button` is shown and takes taps, its own switch and every group above it agreeing.
  [[nodiscard]] static bool Pressable(const Button& button);

  // One frame's look at `button` (null when there is none): true in the frame it has been
  // pressable and still long enough; the watch then starts over for the next press.
  bool Ready(const Button* button);

 private:
  int frames_;
  const Button* watched_ = nullptr;
  glm::vec4 watchedRect_{0.0F};
  int heldFrames_ = 0;
};

}  // namespace skyhop
