#include "content/Scenes.h"

#include "engine/core/Engine.h"

namespace skyhop {

namespace {
// Until each scene has its content, it is an empty stage that carries its name.
SceneBuilder EmptyScene(const char* name) {
  return [name](Engine& engine) { engine.CreateObject(name); };
}
}  // namespace

void RegisterScenes(SceneManager& scenes) {
  scenes.Register("Intro", EmptyScene("Intro"));
  scenes.Register("Home", EmptyScene("Home"));
  scenes.Register("Ingame", EmptyScene("Ingame"));
  scenes.Register("Character", EmptyScene("Character"));
  scenes.Register("Loading", EmptyScene("Loading"));
}

}  // namespace skyhop
