#include "content/Scenes.h"

#include "content/CharacterScene.h"
#include "content/GameData.h"
#include "content/IngameScene.h"
#include "content/IntroScene.h"
#include "content/Palette.h"
#include "content/SharedServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkyBackground.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

namespace {
// Until each scene has its content, it is an empty stage under the game's sky, with the shared
// services.
SceneBuilder EmptyScene(const char* name, std::shared_ptr<const GameData> data) {
  return [name, data](Engine& engine) {
    AddSharedServices(engine, *data);
    GameObject& stage = engine.CreateObject(name);
    auto sky = std::make_shared<Material>();
    sky->SetColor(SkyBackground::kTopColor, palette::kSkyTopDefault);
    sky->SetColor(SkyBackground::kBottomColor, palette::kSkyBottomDefault);
    stage.AddComponent<SkyBackground>(std::move(sky));
    stage.AddComponent<Camera>();
  };
}
}  // namespace

void RegisterScenes(SceneManager& scenes, std::shared_ptr<const GameData> data,
                    GameOptions options) {
  scenes.Register("Intro", BuildIntroScene);
  scenes.Register("Home", EmptyScene("Home", data));
  scenes.Register("Ingame",
                  [data, options](Engine& engine) { BuildIngameScene(engine, *data, options); });
  scenes.Register("Character", [data](Engine& engine) { BuildCharacterScene(engine, *data); });
  scenes.Register("Loading", EmptyScene("Loading", data));
}

}  // namespace skyhop
