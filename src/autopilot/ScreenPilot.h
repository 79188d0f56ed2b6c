#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace skyhop {

class Button;
class ViewManager;

// The autopilot's finger on the screens of a run: it answers the revive offer (revive, or close
// when told to decline) and claims the run's coins on the result screen, tapping the buttons
// through the pointer once they have come in (unless told to leave the coins unclaimed). When
// the run is over and its coins (if any) are in the bank, it ends the program.
class ScreenPilot final : public Cloneable<ScreenPilot> {
 public:
  // Frames the finger rests on a button before it lets go.
  static constexpr int kTapFrames = 4;

  bool acceptRevive = true;
  // Off: the result is left as it came in, coins unclaimed (a picture of the result screen).
  bool claimCoins = true;
  // Game seconds to linger on the result before quitting (a demo in a window).
  double lingerSeconds = 0.0;
  // Off when a pilot of the whole game carries on from the result screen.
  bool quitWhenDone = true;
  // Where each claim is noted as {"claimed":N} once the result screen has taken it (its own tap
  // on claim, or a leaving button that claims what was left); null for none.
  std::shared_ptr<std::ostream> claimLog;

  // True once the run is over and its coins are in the bank.
  [[nodiscard]] bool IsFinished() const { return finished_; }

 protected:
  void LateUpdate() override;

 private:
  // Presses `button` or, once it has been held long enough, lets go of it; true while tapping.
  bool Tap(Button& button);
  // Notes each claim once the result screen has taken it: the coins panel it showed is gone.
  void NoteClaims(const ViewManager& views);
  void Finish();

  std::optional<glm::vec2> pressedAt_;
  int heldFrames_ = 0;
  bool answered_ = false;
  bool claimed_ = false;
  std::optional<int> bankTarget_;
  bool coinsOffered_ = false;  // the result showed unclaimed coins last frame
  bool finished_ = false;
};

}  // namespace skyhop
