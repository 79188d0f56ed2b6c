#include "content/Scenes.h"

#include "content/GameData.h"
#include "content/IngameScene.h"
#include "content/SharedServices.h"
#include "engine/core/Engine.h"

namespace skyhop {

namespace {
// Until each scene has its content, it is an empty stage with the shared services.
SceneBuilder EmptyScene(const char* name) {
  return [name](Engine& engine) {
    AddSharedServices(engine);
    engine.CreateObject(name);
  };
}
}  // namespace

void RegisterScenes(SceneManager& scenes, std::shared_ptr<const GameData> data,
                    GameOptions options) {
  scenes.Register("Intro", EmptyScene("Intro"));
  scenes.Register("Home", EmptyScene("Home"));
  scenes.Register("Ingame",
                  [data, options](Engine& engine) { BuildIngameScene(engine, *data, options); });
  scenes.Register("Character", EmptyScene("Character"));
  scenes.Register("Loading", EmptyScene("Loading"));
}

}  // namespace skyhop
