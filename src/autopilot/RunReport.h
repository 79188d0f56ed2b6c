#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace skyhop {

// The account of a run: when the run ends (completed or failed) it writes one JSON line with the
// level, seed, result, coins, frames and deaths, and ends the program unless told not to. A line
// that carries the bank waits until the run is closed (its scene left, or the game's summary
// due), so that the bank is what the result screen left it. The autopilot's runs and replays
// write it; so does a player's own run, with the hops it made.
class RunReport final : public Cloneable<RunReport> {
 public:
  // Where the line goes; null writes nothing (the run still ends the program).
  std::shared_ptr<std::ostream> output;
  // The seed the run was started with, repeated in the line.
  std::uint64_t seed = 0;
  // Game seconds to linger on the outcome before quitting (a demo in a window).
  double lingerSeconds = 0.0;
  // Whether the end of the run ends the program; off when the screens' pilot ends it after the
  // result screen.
  bool quitAtEnd = true;
  // Adds the bank as the run leaves it and the selected character's name.
  bool withBank = false;
  // Adds the lane hops the run made (a player's own run: the autopilot's recorded lines stay as
  // they are).
  bool withHops = false;

  [[nodiscard]] bool HasEnded() const { return ended_; }
  // Writes a line still waiting for the run to close; does nothing before the run has ended or
  // once the line is out.
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnRunStateChanged(IngameState state);
  void WriteLine();

  Subscription<IngameState> runState_;
  Subscription<PlayerState> playerState_;
  int deaths_ = 0;
  bool ended_ = false;
  bool written_ = false;
  // What the run's end settled, kept for a line written later.
  int level_ = 0;
  bool completed_ = false;
  bool revived_ = false;
  std::int64_t frames_ = 0;
  int coins_ = 0;
  int hops_ = 0;
};

}  // namespace skyhop
