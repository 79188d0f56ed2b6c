#pragma once

#include <functional>
#include <string_view>

#include "support/GameHarness.h"

namespace skyhop {
class BaseViewController;
}  // namespace skyhop

namespace skyhop::testing_support {

// Plays the Ingame scene up to the moment the run is playing. Unless `keepPlayer`, the player
// is then taken out of the scene, so that only the test decides how the run ends.
void StartLevel(GameHarness& harness, bool keepPlayer = false);
// Taps the button named `path` below `view`, as a finger would: a press and a release on its
// centre over two frames. Fails the test when there is no such button on the screen.
void TapButton(GameHarness& harness, const BaseViewController& view, std::string_view path);
// Runs frames until `done` holds (checked after each frame) or `limit` seconds have passed;
// the game time it took, or a negative value when it never held.
double SecondsUntil(GameHarness& harness, const std::function<bool()>& done, double limit);

}  // namespace skyhop::testing_support
