#pragma once

#include <memory>
#include <ostream>

#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace skyhop {

// The account of a game played through the menus, on an object kept across scene loads: it
// counts the levels played and completed as their runs end, and writes the summary line (levels,
// completed, bank, characters unlocked) once, whether the pilot finished the game or the run was
// cut short, so that a replay of the same inputs writes the same line.
class FlowReport final : public Cloneable<FlowReport> {
 public:
  // Where the summary goes; null writes nothing.
  std::shared_ptr<std::ostream> output;

  [[nodiscard]] int LevelsPlayed() const { return played_; }
  // Writes the summary line the first time it is called; later calls do nothing.
  void WriteSummary();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription<IngameState> runState_;
  int played_ = 0;
  int completed_ = 0;
  bool written_ = false;
};

}  // namespace skyhop
