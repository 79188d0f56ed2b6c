#include "support/ViewTesting.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "views/BaseViewController.h"

namespace skyhop::testing_support {

void StartLevel(GameHarness& harness, bool keepPlayer) {
  harness.Load("Ingame");
  const double took = SecondsUntil(
      harness,
      [&harness] {
        const IngameManager* run = IngameManager::Instance(harness.GetEngine());
        return run != nullptr && run->GetIngameState() == IngameState::Ingame_Playing;
      },
      10.0);
  ASSERT_GE(took, 0.0) << "the level never started playing";
  if (PlayerController* player = PlayerController::Instance(harness.GetEngine());
      player != nullptr && !keepPlayer) {
    player->Owner().SetActive(false);
  }
}

void TapButton(GameHarness& harness, const BaseViewController& view, std::string_view path) {
  const GameObject* object = view.Owner().Find(path);
  ASSERT_NE(object, nullptr) << path;
  const auto* rect = object->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr) << path;
  Engine& engine = harness.GetEngine();
  const glm::vec2 centre = rect->ScreenRect().Center();
  ASSERT_EQ(engine.Ui().ButtonAt(centre), object->GetComponent<Button>())
      << path << " is not what a tap on its centre reaches";
  engine.Input().QueuePress(centre);
  engine.RunFrame();
  engine.Input().QueueRelease(centre);
  engine.RunFrame();
}

double SecondsUntil(GameHarness& harness, const std::function<bool()>& done, double limit) {
  Engine& engine = harness.GetEngine();
  const double start = engine.Clock().Time();
  while (engine.Clock().Time() - start < limit) {
    engine.RunFrame();
    if (done()) {
      return engine.Clock().Time() - start;
    }
  }
  return -1.0;
}

}  // namespace skyhop::testing_support
