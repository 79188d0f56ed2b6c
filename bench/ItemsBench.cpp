// A frame of a level in play while the magnet pulls 30 coins and three pick-up effects play,
// on top of the level's own platforms, items and pick-ups.
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "autopilot/AttachTools.h"
#include "content/data/GameDataLoader.h"
#include "content/scenes/GameOptions.h"
#include "content/scenes/Scenes.h"
#include "effects/EffectManager.h"
#include "engine/runtime/Engine.h"
#include "level_objects/ItemController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"

namespace skyhop {
namespace {

std::shared_ptr<const GameData> Data() {
  static const std::shared_ptr<const GameData> data = [] {
    auto loaded = LoadGameData(std::filesystem::path(SKYHOP_SOURCE_DIR) / "data");
    return std::make_shared<const GameData>(std::move(*loaded.value));
  }();
  return data;
}

// No collider sits on this layer: the coins make their full pick-up query every frame but are
// never collected, so the same 30 keep flying for the whole measurement.
constexpr int kEmptyLayer = 30;
constexpr int kCoins = 30;
constexpr int kFramesPerEffectRound = 120;  // the effects' two seconds

void BM_HomingCoinsAndEffectsFrame(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  RegisterScenes(engine.Scenes(), Data(), GameOptions{.level = 20});
  AttachTools(engine, {.flyThrough = true});
  (void)engine.Scenes().LoadNow(engine, "Ingame");
  for (int i = 0; i < 60 * 4; ++i) {
    engine.RunFrame();
  }
  PlayerController& player = *PlayerController::Instance(engine);
  player.ActiveMagnetMode();
  const glm::vec3 at = player.GetTransform().Position();
  for (int i = 0; i < kCoins; ++i) {
    ItemController* coin = PoolManager::Instance(engine)->GetItemController(ItemType::COIN);
    coin->playerLayerMask = LayerMask::Of(kEmptyLayer);
    coin->GetTransform().SetPosition(
        at + glm::vec3(static_cast<float>(i % 3 - 1) * 5.0F, 0.0F, 2.0F + static_cast<float>(i)));
    coin->Owner().SetActive(true);
  }
  std::vector<ItemController*> pulled;
  for (const auto& item : PoolManager::Instance(engine)->ListItemController()) {
    if (item->playerLayerMask == LayerMask::Of(kEmptyLayer)) {
      pulled.push_back(item.Get());
    }
  }
  engine.RunFrame();
  engine.RunFrame();
  EffectManager& effects = *EffectManager::Instance(engine);
  std::int64_t frame = 0;
  for (auto _ : state) {
    if (engine.QuitRequested()) {
      state.SkipWithError("the level ended during the measurement");
      break;
    }
    if (frame++ % kFramesPerEffectRound == 0) {
      const glm::vec3 ahead = player.GetTransform().Position() + glm::vec3(0.0F, 1.0F, 3.0F);
      effects.PlayCollectCoinItemEffect(ahead);
      effects.PlayCollectMagnetItemEffect(ahead);
      effects.PlayCollectShieldItemEffect(ahead);
    }
    engine.RunFrame();
  }
  // Proof the measurement saw what it claims: the coins are still out, on the player.
  int onThePlayer = 0;
  for (const ItemController* coin : pulled) {
    const float away =
        glm::distance(coin->GetTransform().Position(), player.GetTransform().Position());
    onThePlayer += coin->Owner().ActiveSelf() && away < 5.0F ? 1 : 0;
  }
  state.counters["coins_homing"] = onThePlayer;
}
BENCHMARK(BM_HomingCoinsAndEffectsFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace skyhop
