#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include "autopilot/Finger.h"
#include "autopilot/SteadyButton.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class ScreenPilot;

class Button;
class CharacterManager;

// The autopilot of the whole game, on an object kept across scene loads: it skips the intro,
// plays from home, lets the level's own pilots play and claim, goes on to the next level and,
// every few levels, buys the cheapest character the bank can pay for on the character screen,
// all through taps and drags of the pointer. After `levels` levels it has the game's FlowReport
// write its summary line and ends the program.
class FlowPilot final : public Cloneable<FlowPilot> {
 public:
  static constexpr int kShopEvery = 5;
  // Reference pixels (of the 1080 x 1920 layout) a frame the finger moves while it drags the
  // carousel, which measures drags in them too.
  static constexpr float kDragStep = 14.0F;
  // Frames a button must hold still before the finger goes down on it: fewer than a scripted
  // press waits, and the recorded games of the flow are played to this count.
  static constexpr int kSteadyFrames = 3;

  int levels = 1;
  // After each level, a line of what a long session must keep bounded (see SoakSample).
  std::shared_ptr<std::ostream> soakStats;

  [[nodiscard]] int LevelsPlayed() const { return played_; }

 protected:
  void LateUpdate() override;

 private:
  // Starts a tap on `button` once it is ready for a finger (see SteadyButton);
  // a tap that `leaves` the view shown is the last one made there.
  void StartTap(const Button* button, bool leaves);
  void OnHome();
  void OnResult();
  void OnCharacter(CharacterManager& carousel);
  void Finish();

  Finger finger_;
  SteadyButton steady_{kSteadyFrames};
  bool leavingTap_ = false;
  bool introTapped_ = false;
  bool boughtThisVisit_ = false;
  // The view a tap leading away from it was made on: nothing more is tapped there until
  // another view is shown.
  std::optional<ViewType> leftView_;
  bool tapping_ = false;
  bool levelCounted_ = false;
  // The run's screen pilot, found once a run: a search of every component each frame costs a
  // soak more than the run itself.
  Ref<ScreenPilot> screens_;
  int played_ = 0;
  bool finished_ = false;
};

}  // namespace skyhop
