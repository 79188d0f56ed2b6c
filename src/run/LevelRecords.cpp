#include "run/LevelRecords.h"

#include <algorithm>

#include "common/LeaderboardDataComparer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"

namespace skyhop {

std::string LevelRecords::KeyFor(const std::string& characterName) {
  return "SKYHOP_BEST_LEVEL_" + characterName;
}

std::vector<LeaderboardData> LevelRecords::Read(Engine& engine) {
  std::vector<LeaderboardData> records;
  const ServicesManager* services = ServicesManager::Instance(engine);
  if (services == nullptr) {
    return records;
  }
  for (const auto& entry : services->GetCharacterContainer().CharacterInforControllers()) {
    if (entry == nullptr) {
      continue;
    }
    const int best = engine.Store().GetInt(KeyFor(entry->characterName), 0);
    if (best > 0) {
      LeaderboardData record;
      record.SetUsername(entry->characterName);
      record.SetLevel(best);
      records.push_back(std::move(record));
    }
  }
  std::stable_sort(records.begin(), records.end(), LeaderboardDataComparer{});
  return records;
}

void LevelRecords::OnEnable() {
  runState_ = Subscription<IngameState>(IngameManager::IngameStateChanged(GetEngine()),
                                        [this](IngameState state) { OnRunStateChanged(state); });
}

void LevelRecords::OnDisable() {
  runState_.Reset();
}

void LevelRecords::OnRunStateChanged(IngameState state) {
  const IngameManager* run = IngameManager::Instance(GetEngine());
  const ServicesManager* services = ServicesManager::Instance(GetEngine());
  // A level played from the command line is a test of that level, and stores nothing.
  if (state != IngameState::Ingame_CompleteLevel || run == nullptr || services == nullptr ||
      run->testingLevel != 0) {
    return;
  }
  const CharacterInforController* selected = services->GetCharacterContainer().SelectedCharacter();
  if (selected == nullptr) {
    return;
  }
  KeyValueStore& store = GetEngine().Store();
  const std::string key = KeyFor(selected->characterName);
  store.SetInt(key, std::max(store.GetInt(key, 0), run->CurrentLevel()));
}

}  // namespace skyhop
