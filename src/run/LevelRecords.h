#pragma once

#include <string>
#include <vector>

#include "common/LeaderboardData.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace skyhop {

class Engine;

// The player's records: the highest level completed with each character, stored as each level
// is completed (a level under test stores none), for the records panel of the home screen.
class LevelRecords final : public Cloneable<LevelRecords> {
 public:
  // The store key of a character's record.
  [[nodiscard]] static std::string KeyFor(const std::string& characterName);
  // Every character with a record, highest level first.
  [[nodiscard]] static std::vector<LeaderboardData> Read(Engine& engine);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRunStateChanged(IngameState state);

  Subscription<IngameState> runState_;
};

}  // namespace skyhop
