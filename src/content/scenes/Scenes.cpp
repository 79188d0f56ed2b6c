#include "content/scenes/Scenes.h"

#include "content/data/GameData.h"
#include "content/scenes/CharacterScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/IngameScene.h"
#include "content/scenes/IntroScene.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

void RegisterScenes(SceneManager& scenes, std::shared_ptr<const GameData> data,
                    GameOptions options) {
  scenes.Register("Intro", BuildIntroScene);
  scenes.Register("Home", [data](Engine& engine) { BuildHomeScene(engine, *data); });
  scenes.Register("Ingame",
                  [data, options](Engine& engine) { BuildIngameScene(engine, *data, options); });
  scenes.Register("Character", [data](Engine& engine) { BuildCharacterScene(engine, *data); });
  scenes.Register("Loading", [data](Engine& engine) { BuildLoadingScene(engine, *data); });
}

}  // namespace skyhop
