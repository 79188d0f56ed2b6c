#include "autopilot/AttachTools.h"

#include <string_view>
#include <utility>

#include "autopilot/Autopilot.h"
#include "autopilot/FlowPilot.h"
#include "autopilot/FlowReport.h"
#include "autopilot/PressScript.h"
#include "autopilot/RunReport.h"
#include "autopilot/ScreenPilot.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "player/FlyThroughPilot.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/LevelReport.h"

namespace skyhop {

namespace {

// The scene object just built that carries a T. Its components have not been created yet (the
// scene's activation batch is still open), so no Instance can name it.
template <class T>
T* BuiltRootWith(Engine& engine) {
  World& world = engine.Objects();
  for (std::size_t i = world.RootCount(); i-- > 0;) {
    GameObject& root = world.Root(i);
    if (T* component = root.IsAlive() ? root.GetComponent<T>() : nullptr) {
      return component;
    }
  }
  return nullptr;
}

GameObject& KeptObject(Engine& engine, std::string_view name) {
  GameObject& object = engine.CreateObject(std::string(name));
  engine.Objects().KeepAcrossLoads(object);
  return object;
}

// Runs at the end of a level-run scene's build, where the scene's own objects are all made: the
// tools come after them in every frame's order, as they always have.
void AttachRunTools(Engine& engine, const ToolOptions& tools, GameObject& run, GameObject& player) {
  if (tools.autoplay || tools.replay) {
    auto& report = run.AddComponent<RunReport>();
    report.output = tools.report;
    report.seed = tools.seed;
    report.lingerSeconds = tools.lingerSeconds;
    report.quitAtEnd = false;  // the run goes on to its screens; the screen pilot or replay ends it
    report.withBank = tools.levels > 0;
  } else if (tools.report && !tools.flyThrough) {
    // A player's own run: the line at its end, and the game goes on as the player chooses.
    auto& report = run.AddComponent<RunReport>();
    report.output = tools.report;
    report.seed = tools.seed;
    report.quitAtEnd = false;
    report.withHops = true;
  }
  if (tools.autoplay) {
    // The autopilot plans each release to the frame: a hop at the first stretch would come early.
    if (PlayerController* control = player.GetComponent<PlayerController>()) {
      control->readsQuickSwipeSetting = false;
    }
    auto& pilot = engine.CreateObject("Autopilot").AddComponent<Autopilot>();
    pilot.skill = *tools.autoplay;
    pilot.seed = tools.seed;
    auto& screens = pilot.Owner().AddComponent<ScreenPilot>();
    screens.acceptRevive = tools.acceptRevive;
    screens.claimCoins = tools.claimCoins;
    screens.lingerSeconds = tools.lingerSeconds;
    screens.quitWhenDone = tools.levels == 0;
    screens.claimLog = tools.claimLog;
  }
  if (tools.flyThrough) {
    auto& pilot = player.AddComponent<FlyThroughPilot>();
    LevelReport* report = nullptr;
    if (tools.report) {
      report = &run.AddComponent<LevelReport>();
      report->output = tools.report;
    }
    Ref<LevelReport> reportRef(report);
    pilot.onFinished = [&engine, reportRef] {
      if (LevelReport* writer = reportRef.Get()) {
        writer->WriteSummary(engine.Clock().FrameCount());
      }
      engine.RequestQuit();
    };
  }
}

}  // namespace

void AttachTools(Engine& engine, ToolOptions tools) {
  if (tools.levels > 0) {
    auto& account = KeptObject(engine, "FlowReport").AddComponent<FlowReport>();
    account.output = tools.report;
    if (!tools.replay) {
      auto& pilot = KeptObject(engine, "FlowPilot").AddComponent<FlowPilot>();
      pilot.levels = tools.levels;
      pilot.soakStats = tools.soakStats;
    }
  }
  if (!tools.presses.empty()) {
    KeptObject(engine, "PressScript").AddComponent<PressScript>().presses =
        std::move(tools.presses);
  }
  if (!tools.autoplay && !tools.replay && !tools.flyThrough && !tools.report) {
    return;
  }
  // The scene list holds the handler for as long as the engine lives.
  (void)engine.Scenes().SceneBuilt().Add([&engine, tools = std::move(tools)](std::string_view) {
    IngameManager* run = BuiltRootWith<IngameManager>(engine);
    PlayerController* player = BuiltRootWith<PlayerController>(engine);
    if (run != nullptr && player != nullptr) {
      AttachRunTools(engine, tools, run->Owner(), player->Owner());
    }
  });
}

}  // namespace skyhop
