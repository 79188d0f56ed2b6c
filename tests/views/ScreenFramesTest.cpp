// What each frame's UI draws, through a whole round of the game's scenes: only the screen of the
// scene that is current, never the one of the scene before it, and the pause overlay only in a
// pause.
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "run/IngameManager.h"
#include "support/GameHarness.h"
#include "support/ViewTesting.h"
#include "views/CharacterViewController.h"
#include "views/EndGameViewController.h"
#include "views/HomeViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

constexpr const char* kPauseOverlay = "PauseOverlay";

// The screens each scene may show; the pause overlay belongs to none of them unpaused.
const std::map<std::string, std::set<std::string>>& ScreensOfScenes() {
  static const std::map<std::string, std::set<std::string>> screens{
      {"Home", {"HomeView"}},
      {"Loading", {"LoadingView"}},
      {"Ingame", {"IngameView", "ReviveView", "EndGameView"}},
      {"Character", {"CharacterView"}},
  };
  return screens;
}

class ScreenFramesTest : public testing::Test {
 protected:
  // The screens (views, and the pause overlay) of which this frame's UI draws anything.
  std::set<std::string> DrawnScreens() {
    const GameObject& views = ViewManager::Instance(engine)->Owner();
    std::set<std::string> drawn;
    for (const UiDrawItem& item : engine.Ui().BuildDrawList(540, 960).items) {
      if (item.vertexCount == 0) {
        continue;
      }
      for (const GameObject* object = item.object; object != nullptr; object = object->Parent()) {
        if (object->Parent() == &views) {
          drawn.insert(object->Name());
          break;
        }
        if (object->Parent() == nullptr && object->Name() == kPauseOverlay) {
          drawn.insert(kPauseOverlay);
        }
      }
    }
    return drawn;
  }

  // Runs frames until `done` holds (at most `limit` seconds), checking what each one drew.
  void PlayUntil(const std::function<bool()>& done, double limit) {
    const double start = engine.Clock().Time();
    while (!done()) {
      ASSERT_LT(engine.Clock().Time() - start, limit) << "the game never got there";
      game.RunFrames(1);
      CheckFrame();
    }
  }
  void PlayFor(double seconds) {
    const double end = engine.Clock().Time() + seconds;
    PlayUntil([&] { return engine.Clock().Time() >= end; }, seconds + 1.0);
  }
  void PlayUntilScene(const std::string& scene) {
    PlayUntil([&] { return engine.Scenes().ActiveSceneName() == scene; }, 5.0);
  }

  void CheckFrame() {
    const std::string& scene = engine.Scenes().ActiveSceneName();
    const std::set<std::string>& allowed = ScreensOfScenes().at(scene);
    std::ostringstream stray;
    for (const std::string& screen : DrawnScreens()) {
      if (allowed.count(screen) == 0) {
        stray << ' ' << screen;
      }
    }
    EXPECT_TRUE(stray.str().empty())
        << "frame " << engine.Clock().FrameCount() << " of " << scene << " draws" << stray.str();
  }

  ViewManager& Views() { return *ViewManager::Instance(engine); }

  GameHarness game;
  Engine& engine = game.GetEngine();
};

TEST_F(ScreenFramesTest, EveryFrameDrawsOnlyTheScreensOfTheCurrentScene) {
  game.Load("Home");
  CheckFrame();
  PlayFor(1.1);
  testing_support::TapButton(game, *Views().GetHomeViewController(), "BottomPanel/PlayButton");
  PlayUntilScene("Loading");
  PlayUntilScene("Ingame");
  PlayUntil(
      [&] {
        return IngameManager::Instance(engine)->GetIngameState() == IngameState::Ingame_Playing;
      },
      10.0);
  PlayFor(0.5);
  IngameManager::Instance(engine)->GameOver();
  PlayFor(1.5);
  testing_support::TapButton(game, *Views().GetEndGameViewController(),
                             "BottomPanel/MainButtons/CharacterButton");
  PlayUntilScene("Loading");
  PlayUntilScene("Character");
  PlayFor(1.0);
  Views().GetCharacterViewController()->OnClickCloseButton();
  PlayUntilScene("Loading");
  PlayUntilScene("Home");
  PlayFor(0.5);
}

}  // namespace
}  // namespace skyhop
