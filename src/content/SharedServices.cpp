#include "content/SharedServices.h"

#include "engine/runtime/Engine.h"
#include "services/ServicesManager.h"
#include "views/ViewManager.h"

namespace skyhop {

void AddSharedServices(Engine& engine) {
  GameObject& services = engine.CreateObject("Services");
  auto& manager = services.AddComponent<ServicesManager>();
  manager.soundManager = services.AddComponent<SoundManager>();
  manager.coinManager = services.AddComponent<CoinManager>();
  engine.CreateObject("Views").AddComponent<ViewManager>();
}

}  // namespace skyhop
