#include "engine/runtime/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioDevice.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/StartMark.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/FrameStats.h"
#include "engine/runtime/PassStats.h"
#include "engine/runtime/WindowPlacementKeys.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoSystem.h"

namespace skyhop {

namespace {
// After a hitch, run at most this many fixed steps in one frame rather than spiral.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine(const EngineConfig& config, std::unique_ptr<Backend> backend)
    : config_(config),
      random_(config.seed),
      calendar_(config.today ? config.today
                : backend == nullptr || backend->IsHeadless()
                    ? std::optional<std::int32_t>(EngineConfig::kHeadlessDay)
                    : std::nullopt),
      world_(*this, scheduler_, systems_),
      scenes_(world_),
      backend_(backend != nullptr ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      saveSync_(config.dataDir),
      physics_(std::make_unique<PhysicsWorld>()),
      text_(std::make_unique<TextSystem>()),
      ui_(std::make_unique<UiSystem>(screen_, pointer_, *text_, passClock_)),
      rendering_(std::make_unique<RenderSystem>(*text_, passClock_)),
      video_(std::make_unique<VideoSystem>()),
      drawFrame_([this](int width, int height) { DrawFrame(width, height); }) {
  screen_.width = config.windowWidth;
  screen_.height = config.windowHeight;
  if (config.workerThreads) {
    // The programs compile on one core while the save and the sound device open and the scenes
    // are built on this one: the compiler is the longest step of the start.
    backend_->PrepareGraphics([this, width = screen_.width, height = screen_.height] {
      rendering_->WarmUpGraphics();
      ui_->WarmUpGraphics(width, height);
    });
  }
  store_ = std::make_unique<KeyValueStore>(config.dataDir, config.workerThreads);
  audio_ = std::make_unique<AudioDevice>(config.mute || backend_->IsHeadless());
  // Nobody reads a headless frame's phases, and their clock reads would slow the soak.
  framePhases_.SetTiming(!backend_->IsHeadless());
  systems_.Provide(clock_);
  systems_.Provide(pointer_);
  systems_.Provide(screen_);
  systems_.Provide(random_);
  systems_.Provide(*store_);
  systems_.Provide(*physics_);
  systems_.Provide(*text_);
  systems_.Provide(*ui_);
  systems_.Provide(*rendering_);
  systems_.Provide(*audio_);
  systems_.Provide(*video_);
  if (config.restoreWindowPlacement) {
    if (const std::optional<WindowPlacement> saved = WindowPlacementKeys::Load(*store_)) {
      backend_->ApplyPlacement(*saved);
    }
  }
  systems_.Provide(frameWorkLog_);
  // Nothing sounds while the window is away, even before the next frame sees it.
  backend_->OnGoingAway([this] { audio_->SetPaused(true); });
}

Engine::~Engine() {
  // An engine can go before its first frame took the GL context back from the warm-up work.
  backend_->FinishGraphics();
  Shutdown();
  // Objects go first: their destruction steps may still use the services.
  world_.DestroyAll();
  backend_->OnGoingAway(nullptr);  // the sound goes before the backend
}

bool Engine::IsHeadless() const {
  return backend_->IsHeadless();
}

bool Engine::PumpEvents() {
  const bool open = backend_->PumpEvents(pointer_, keyboard_);
  if (const std::optional<Screen> drawable = backend_->DrawableSize()) {
    screen_ = *drawable;
  }
  return open;
}

void Engine::SetGamePaused(bool paused) {
  gamePaused_ = paused;
  audio_->SetPaused(gamePaused_ || suspended_);
}

void Engine::RunFrame() {
  RunFrameUnpaced();
  backend_->EndFrame(clock_.TargetFrameRate());
}

void Engine::RunFrameUnpaced() {
  const auto started = std::chrono::steady_clock::now();
  frameWorkLog_.Clear();
  framePhases_.Clear();
  passClock_.BeginFrame();
  returnedFromSuspension_ = suspended_;
  suspended_ = false;
  audio_->SetPaused(gamePaused_);
  // Read once: a step that pauses or resumes the game takes effect from the next frame on.
  const bool paused = gamePaused_;
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::Events);
    const double delta = backend_->NextFrameDelta(clock_.TargetFrameRate());
    // A paused frame still takes real time (the pause's own countdown), never game time.
    clock_.BeginFrame(paused ? 0.0 : delta, delta);
    scheduler_.SetClock(clock_.FrameCount(), clock_.Time(), clock_.RealTime());

    if (!PumpEvents()) {
      RequestQuit();
    }
    pointer_.BeginFrame();
    keyboard_.BeginFrame();
  }
  if (!paused) {
    RunFixedSteps();
  }
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::Input);
    ui_->DispatchPointer();
    ui_->DispatchKeys(keyboard_);
  }
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::Update);
    world_.RunStarts();
    world_.RunUpdates(paused);
    if (!paused) {
      scheduler_.ResumeDue();
    }
    world_.RunLateUpdates(paused);
  }
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::SceneChange);
    if (scenes_.ApplyPending(*this)) {
      if (clock_.FrameCount() == 1) {
        MarkStartStep("first scene built");
      }
      frameWorkLog_.Mark(HeavyWork::SceneBuild);
      // Between scenes the log has the most to fold, and the disk's wait is off this thread.
      store_->CheckpointInBackground();
    }
  }
  audio_->Feed();
  if (framePhases_.Timing()) {
    const auto renderStarted = std::chrono::steady_clock::now();
    backend_->Render(drawFrame_);
    // What the draws themselves took is theirs; the rest of the render is the backend's.
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - renderStarted;
    const double draws = framePhases_.Milliseconds(FramePhase::Draw3d) +
                         framePhases_.Milliseconds(FramePhase::Video) +
                         framePhases_.Milliseconds(FramePhase::DrawUi);
    framePhases_.Add(FramePhase::Present, std::max(0.0, took.count() - draws));
  } else {
    backend_->Render(drawFrame_);
  }
  if (clock_.FrameCount() == 1) {
    MarkStartStep("first frame drawn");
  }
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::StoreCommit);
    if (store_->CommitFrame()) {
      frameWorkLog_.Mark(HeavyWork::StoreCommit);
      SaveSync::Committed();
    }
  }
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::Release);
    if (world_.ReleaseDestroyed()) {
      frameWorkLog_.Mark(HeavyWork::ReleaseDestroyed);
    }
  }
  frameProbe_.Report(framePhases_, frameWorkLog_, scenes_.ActiveSceneName());
  // The first frame builds the GPU's programs and states once; it is start-up, not a frame.
  if (frameStats_ != nullptr && clock_.FrameCount() > 1) {
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - started;
    frameStats_->Add(clock_.FrameCount(), took.count(), frameWorkLog_);
  }
  if (passStats_ != nullptr && clock_.FrameCount() > 1) {
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - started;
    passStats_->Add(took.count(), passClock_);
  }
}

void Engine::RecordPassStats(PassStats* stats) {
  passStats_ = stats;
  passClock_.SetOn(stats != nullptr);
}

void Engine::RunFixedSteps() {
  for (int step = 0; step < kMaxFixedStepsPerFrame && clock_.TakeFixedStep(); ++step) {
    clock_.SetInFixedStep(true);
    {
      const FramePhases::Timer timer(framePhases_, FramePhase::FixedUpdate);
      world_.RunFixedUpdates();
    }
    {
      const FramePhases::Timer timer(framePhases_, FramePhase::Physics);
      physics_->Step(clock_.FixedDeltaTime());
    }
    {
      const FramePhases::Timer timer(framePhases_, FramePhase::FixedUpdate);
      scheduler_.ResumeAfterFixedStep();
    }
    clock_.SetInFixedStep(false);
  }
}

void Engine::DrawFrame(int width, int height) {
  screen_.width = width;
  screen_.height = height;
  const auto programsBuilt = [this] { return rendering_->ProgramsBuilt() + ui_->ProgramsBuilt(); };
  const int programs = programsBuilt();
  const std::uint64_t glyphs = text_->Glyphs().Revision();
  // A dim over the whole screen under the rest of the UI is mixed into the scene's colours as
  // they are drawn, saving a blended pass over every pixel; not over a video, drawn between.
  const UiDrawList* ui = nullptr;
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::DrawUi);
    ui = &ui_->BuildDrawList(width, height);
  }
  const bool foldVeil = ui->veilQuads > 0 && video_->OnScreen() == nullptr;
  const Color veil = foldVeil ? ui->veil : Color{0.0F, 0.0F, 0.0F, 0.0F};
  const std::uint64_t glyphsBeforeScene = text_->Glyphs().Revision();
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::Draw3d);
    if (!rendering_->Draw(width, height, veil)) {
      RequestQuit();  // the shader compiler's line says why
    }
  }
  if (clock_.FrameCount() == 1) {
    MarkStartStep("first frame: the scene drawn (its programs built)");
  }
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::Video);
    video_->Draw(width, height);
  }
  {
    const FramePhases::Timer timer(framePhases_, FramePhase::DrawUi);
    if (text_->Glyphs().Revision() != glyphsBeforeScene) {
      (void)ui_->BuildDrawList(width, height);  // world text grew the atlas under the UI's glyphs
    }
    ui_->DrawBuilt(width, height, foldVeil);
  }
  if (programsBuilt() != programs) {
    frameWorkLog_.Mark(HeavyWork::ProgramBuild);
  }
  if (text_->Glyphs().Revision() != glyphs) {
    frameWorkLog_.Mark(HeavyWork::GlyphRaster);
  }
}

bool Engine::SaveScreenshot(const std::filesystem::path& file) {
  return backend_->SaveScreenshot(file, drawFrame_);
}

std::int64_t Engine::Run(std::optional<std::int64_t> frames,
                         const std::function<bool()>& shouldStop) {
  RunLimit run{frames, shouldStop};
  while (RunTurn(run)) {
  }
  return run.ran;
}

bool Engine::RunTurn(RunLimit& run) {
  if (quitRequested_ || (run.frames && run.ran >= *run.frames) ||
      (run.shouldStop && run.shouldStop())) {
    return false;
  }
  if (backend_->IsSuspended()) {
    // Nothing sounds while the window is away, paused game or not.
    suspended_ = true;
    audio_->SetPaused(true);
    if (!PumpEvents()) {
      RequestQuit();
    }
    return true;
  }
  // Nothing follows the last frame of a counted run, so waiting out its frame time only
  // delays the exit.
  const bool last = run.frames && run.ran + 1 == *run.frames;
  if (last) {
    RunFrameUnpaced();
  } else {
    RunFrame();
  }
  ++run.ran;
  return true;
}

void Engine::Shutdown() {
  if (shutDown_) {
    return;
  }
  shutDown_ = true;
  if (const std::optional<WindowPlacement> placement = backend_->Placement()) {
    WindowPlacementKeys::Save(*store_, *placement);
  }
  store_->Save();
  store_->Checkpoint();
}

}  // namespace skyhop
