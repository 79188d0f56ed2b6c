#include "autopilot/FlowReport.h"

#include <nlohmann/json.hpp>

#include "autopilot/RunReport.h"
#include "engine/runtime/Engine.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"

namespace skyhop {

void FlowReport::OnEnable() {
  runState_ = Subscription<IngameState>(IngameManager::IngameStateChanged(GetEngine()),
                                        [this](IngameState state) {
                                          if (state == IngameState::Ingame_CompleteLevel) {
                                            ++played_;
                                            ++completed_;
                                          } else if (state == IngameState::Ingame_GameOver) {
                                            ++played_;
                                          }
                                        });
}

void FlowReport::OnDisable() {
  runState_.Reset();
}

void FlowReport::WriteSummary() {
  if (written_) {
    return;
  }
  written_ = true;
  // The level on screen is over as far as this game goes: its line comes before the summary.
  if (RunReport* run = GetEngine().FindComponent<RunReport>()) {
    run->Close();
  }
  if (output == nullptr) {
    return;
  }
  int unlocked = 0;
  int bank = 0;
  if (const ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    bank = services->GetCoinManager().TotalCoins();
    for (const auto& entry : services->GetCharacterContainer().CharacterInforControllers()) {
      // A free character counts whether or not the store has noted it yet.
      if (entry && (entry->IsUnlocked() || entry->characterPrice == 0)) {
        ++unlocked;
      }
    }
  }
  const nlohmann::ordered_json line = {
      {"levels", played_}, {"completed", completed_}, {"bank", bank}, {"unlocked", unlocked}};
  *output << line.dump() << '\n' << std::flush;
}

}  // namespace skyhop
