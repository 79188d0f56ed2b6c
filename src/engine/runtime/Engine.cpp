#include "engine/runtime/Engine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Backend.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/store/KeyValueStore.h"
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
      world_(*this, scheduler_),
      backend_(backend != nullptr ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      store_(std::make_unique<KeyValueStore>(config.dataDir)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      audio_(std::make_unique<AudioDevice>(config.mute || backend_->IsHeadless())),
      video_(std::make_unique<VideoSystem>(*this)) {
  screen_.width = config.windowWidth;
  screen_.height = config.windowHeight;
}

Engine::~Engine() {
  Shutdown();
  // Objects go first: their destruction steps may still use the services.
  world_.DestroyAll();
}

bool Engine::IsHeadless() const {
  return backend_->IsHeadless();
}

void Engine::RunFrame() {
  const double delta = backend_->NextFrameDelta(clock_.TargetFrameRate());
  clock_.BeginFrame(delta, delta);
  scheduler_.SetClock(clock_.FrameCount(), clock_.Time(), clock_.RealTime());

  if (!backend_->PumpEvents(*this)) {
    RequestQuit();
  }
  pointer_.BeginFrame();
  RunFixedSteps();
  ui_->DispatchPointer();
  world_.RunStarts();
  world_.RunUpdates();
  scheduler_.ResumeDue();
  world_.RunLateUpdates();
  if (scenes_.ApplyPending(*this)) {
    store_->Checkpoint();  // a scene load hides the pause
  }
  backend_->Render(*this);
  store_->CommitFrame();
  world_.ReleaseDestroyed();
  backend_->EndFrame(clock_.TargetFrameRate());
}

void Engine::RunFixedSteps() {
  for (int step = 0; step < kMaxFixedStepsPerFrame && clock_.TakeFixedStep(); ++step) {
    clock_.SetInFixedStep(true);
    world_.RunFixedUpdates();
    physics_->Step(clock_.FixedDeltaTime());
    scheduler_.ResumeAfterFixedStep();
    clock_.SetInFixedStep(false);
  }
}

std::int64_t Engine::Run(std::optional<std::int64_t> frames,
                         const std::function<bool()>& shouldStop) {
  std::int64_t ran = 0;
  while (!quitRequested_ && (!frames || ran < *frames) && (!shouldStop || !shouldStop())) {
    if (backend_->IsSuspended()) {
      if (!backend_->PumpEvents(*this)) {
        RequestQuit();
      }
      continue;
    }
    RunFrame();
    ++ran;
  }
  return ran;
}

void Engine::Shutdown() {
  if (shutDown_) {
    return;
  }
  shutDown_ = true;
  store_->Save();
  store_->Checkpoint();
}

}  // namespace skyhop
