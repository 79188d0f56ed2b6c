#include "app/RunGame.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/SessionRecording.h"
#include "app/StopSignals.h"
#include "autopilot/FlowReport.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameStats.h"
#include "engine/runtime/PassStats.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {

// A summary written once at exit; false after one error line.
bool WriteSummary(const std::string& json, const std::filesystem::path& file,
                  const std::string& what) {
  std::ofstream out(file, std::ios::trunc);
  out << json << "\n";
  if (!out.flush()) {
    LogError("cannot write " + what + " to " + file.string() +
             "; check the folder exists and is writable");
    return false;
  }
  return true;
}

// The screen a player sees now, as the pass times name it: the scene, or within a run the
// screen over it.
std::string ScreenOnShow(Engine& engine) {
  const std::string& scene = engine.Scenes().ActiveSceneName();
  if (scene != "Ingame") {
    return scene;
  }
  if (engine.IsGamePaused()) {
    return "Paused";
  }
  const ViewManager* views = ViewManager::Instance(engine);
  const ViewType view = views != nullptr ? views->ActiveViewType() : ViewType::INGAME_VIEW;
  if (view == ViewType::REVIVE_VIEW) {
    return "Revive";
  }
  return view == ViewType::ENDGAME_VIEW ? "Result" : scene;
}

// What the session writes once its frames are over; the exit status.
int FinishGame(Engine& engine, const Options& options, StopSignals& stopSignals,
               SessionRecording& recording, const FrameStats& frameStats,
               const PassStats& passStats) {
  engine.RecordFrameStats(nullptr);
  engine.RecordPassStats(nullptr);
  // A game cut short still gets its summary, so its replay (which plays to the cut) matches it.
  if (FlowReport* report = engine.FindComponent<FlowReport>()) {
    report->WriteSummary();
  }
  // The window reports its own failures; headless there is simply nothing to read back.
  if (options.screenshot && !engine.SaveScreenshot(*options.screenshot) && engine.IsHeadless()) {
    LogError("no screenshot written to " + options.screenshot->string() +
             ": screenshots need a window (run without --headless, under X)");
  }
  engine.Shutdown();
  if (!recording.Finish()) {
    return 1;
  }
  if (options.frameStats &&
      !WriteSummary(frameStats.ToJson(), *options.frameStats, "the frame times")) {
    return 1;
  }
  if (options.passStats &&
      !WriteSummary(passStats.ToJson(), *options.passStats, "the pass times")) {
    return 1;
  }
  stopSignals.Finished();
  return engine.Rendering().GraphicsFailed() ? 1 : 0;  // the shader compiler's line says why
}

}  // namespace

int RunGame(Engine& engine, const Options& options, StopSignals& stopSignals,
            SessionRecording& recording) {
  // Held by the two steps, not by this call's stack: a browser's loop runs them after it.
  struct Session {
    explicit Session(Engine& engine) : passStats([&engine] { return ScreenOnShow(engine); }) {}
    FrameStats frameStats;
    PassStats passStats;
    Engine::RunLimit run;
  };
  const auto session = std::make_shared<Session>(engine);
  session->run = {options.frames, [&stopSignals] { return stopSignals.Requested(); }};
  if (options.frameStats) {
    engine.RecordFrameStats(&session->frameStats);
  }
  if (options.passStats) {
    engine.RecordPassStats(&session->passStats);
  }
  return DriveMainLoop([&engine, session] { return engine.RunTurn(session->run); },
                       [&engine, &options, &stopSignals, &recording, session] {
                         return FinishGame(engine, options, stopSignals, recording,
                                           session->frameStats, session->passStats);
                       });
}

}  // namespace skyhop
