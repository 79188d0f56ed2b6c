#include "app/RunGame.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/SessionRecording.h"
#include "app/StopSignals.h"
#include "autopilot/FlowReport.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameStats.h"

namespace skyhop {

namespace {

// The frame-time summary, written once at exit; false after one error line.
bool WriteFrameStats(const FrameStats& stats, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::trunc);
  out << stats.ToJson() << "\n";
  if (!out.flush()) {
    LogError("cannot write the frame times to " + file.string() +
             "; check the folder exists and is writable");
    return false;
  }
  return true;
}

// What the session writes once its frames are over; the exit status.
int FinishGame(Engine& engine, const Options& options, StopSignals& stopSignals,
               SessionRecording& recording, const FrameStats& frameStats) {
  engine.RecordFrameStats(nullptr);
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
  if (options.frameStats && !WriteFrameStats(frameStats, *options.frameStats)) {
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
    FrameStats frameStats;
    Engine::RunLimit run;
  };
  const auto session = std::make_shared<Session>();
  session->run = {options.frames, [&stopSignals] { return stopSignals.Requested(); }};
  if (options.frameStats) {
    engine.RecordFrameStats(&session->frameStats);
  }
  return DriveMainLoop([&engine, session] { return engine.RunTurn(session->run); },
                       [&engine, &options, &stopSignals, &recording, session] {
                         return FinishGame(engine, options, stopSignals, recording,
                                           session->frameStats);
                       });
}

}  // namespace skyhop
