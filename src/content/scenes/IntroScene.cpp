#include "content/scenes/IntroScene.h"

#include <limits>

#include "content/data/AuthoredDataFolder.h"
#include "content/scenes/WarmUp.h"
#include "engine/runtime/Engine.h"
#include "engine/video/VideoPlayer.h"
#include "views/SplashManager.h"

namespace skyhop {

void BuildIntroScene(Engine& engine) {
  GameObject& intro = engine.CreateObject("Intro");
  auto& player = intro.AddComponent<VideoPlayer>();
  player.SetClipFile(AssetFolder() / "intro.ogv");
  player.SetPlayOnStart(true);
  intro.AddComponent<SplashManager>();
  // All at once in the game's first frame, which is start-up anyway: the menu's first frame
  // (as soon as the intro is tapped away) would otherwise rasterise every glyph it shows.
  AddWarmUp(engine, std::numeric_limits<int>::max());
}

}  // namespace skyhop
