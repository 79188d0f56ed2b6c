/*
 * Builds the opening scene: one object plays the bundled intro.ogv as soon as it starts and
 * carries the SplashManager next to the player.
 */
#include "content/IntroScene.h"

#include "content/AuthoredDataFolder.h"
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
}

}  // namespace skyhop
