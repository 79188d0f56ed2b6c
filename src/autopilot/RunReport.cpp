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

void RunReport::OnDestroy() {
  Close();
}

void RunReport::OnRunStateChanged(IngameState state) {
  const bool completed = state == IngameState::Ingame_CompleteLevel;
  if (ended_ || (!completed && state != IngameState::Ingame_GameOver)) {
    return;
  }
  ended_ = true;
  completed_ = completed;
  Engine& engine = GetEngine();
  if (const IngameManager* run = IngameManager::Instance(engine)) {
    level_ = run->CurrentLevel();
    revived_ = run->IsRevived();
  }
  frames_ = engine.Clock().FrameCount();
  if (const PlayerController* player = PlayerController::Instance(engine)) {
    hops_ = player->Hops();
  }
  const ServicesManager* services = ServicesManager::Instance(engine);
  coins_ = services != nullptr && services->coinManager
               ? services->GetCoinManager().CollectedCoins()
               : 0;
  if (!withBank) {
    WriteLine();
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

void RunReport::Close() {
  if (ended_) {
    WriteLine();
  }
}

void RunReport::WriteLine() {
  if (written_) {
    return;
  }
  written_ = true;
  if (output == nullptr) {
    return;
  }
  nlohmann::ordered_json line = {
      {"level", level_},    {"seed", seed},      {"result", completed_ ? "completed" : "failed"},
      {"coins", coins_},    {"frames", frames_}, {"deaths", deaths_},
      {"revived", revived_}};
  if (withHops) {
    line["hops"] = hops_;
  }
  if (withBank) {
    const ServicesManager* services = ServicesManager::Instance(GetEngine());
    line["bank"] = services != nullptr ? services->GetCoinManager().TotalCoins() : 0;
    const CharacterInforController* selected =
        services != nullptr ? services->GetCharacterContainer().SelectedCharacter() : nullptr;
    line["character"] = selected != nullptr ? selected->characterName : "";
  }
  *output << line.dump() << '\n' << std::flush;
}

}  // namespace skyhop
