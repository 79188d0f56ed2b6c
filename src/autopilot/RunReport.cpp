#include "autopilot/RunReport.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"

namespace skyhop {

void RunReport::OnEnable() {
  runState_ = Subscription<IngameState>(IngameManager::IngameStateChanged(GetEngine()),
                                        [this](IngameState state) { OnRunStateChanged(state); });
  playerState_ = Subscription<PlayerState>(PlayerController::PlayerStateChanged(GetEngine()),
                                           [this](PlayerState state) {
                                             if (state == PlayerState::Player_Died) {
                                               ++deaths_;
                                             }
                                           });
}

void RunReport::OnDisable() {
  runState_.Reset();
  playerState_.Reset();
}

void RunReport::OnRunStateChanged(IngameState state) {
  const bool completed = state == IngameState::Ingame_CompleteLevel;
  if (ended_ || (!completed && state != IngameState::Ingame_GameOver)) {
    return;
  }
  ended_ = true;
  Engine& engine = GetEngine();
  if (output != nullptr) {
    const IngameManager* run = IngameManager::Instance(GetEngine());
    const ServicesManager* services = ServicesManager::Instance(GetEngine());
    nlohmann::ordered_json line = {{"level", run != nullptr ? run->CurrentLevel() : 0},
                                   {"seed", seed},
                                   {"result", completed ? "completed" : "failed"},
                                   {"coins", services != nullptr && services->coinManager
                                                 ? services->GetCoinManager().CollectedCoins()
                                                 : 0},
                                   {"frames", engine.Clock().FrameCount()},
                                   {"deaths", deaths_},
                                   {"revived", run != nullptr && run->IsRevived()}};
    if (withBank && services != nullptr) {
      const CoinManager& coins = services->GetCoinManager();
      line["bank"] = coins.TotalCoins() + coins.CollectedCoins();
      const CharacterInforController* selected =
          services->GetCharacterContainer().SelectedCharacter();
      line["character"] = selected != nullptr ? selected->characterName : "";
    }
    *output << line.dump() << '\n' << std::flush;
  }
  if (!quitAtEnd) {
    return;
  }
  if (lingerSeconds > 0.0) {
    Invoke([&engine] { engine.RequestQuit(); }, lingerSeconds);
  } else {
    engine.RequestQuit();
  }
}

}  // namespace skyhop
