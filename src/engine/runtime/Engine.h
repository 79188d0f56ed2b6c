#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineConfig.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FramePhases.h"
#include "engine/core/FrameWorkLog.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Pointer.h"
#include "engine/core/Random.h"
#include "engine/core/RandomStreams.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/World.h"
#include "engine/gfx/PassClock.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FrameProbe.h"
#include "engine/platform/GraphicsWorkWait.h"
#include "engine/platform/LocalCalendar.h"
#include "engine/platform/SaveSync.h"

namespace skyhop {

class AudioDevice;
class FrameStats;
class KeyValueStore;
class PassStats;
class PhysicsWorld;
class RenderSystem;
class TextSystem;
class UiSystem;
class VideoSystem;

// The platform the game runs on: owns the scene, the systems and the frame loop, and sits above
// them all (their components find them through Component::Systems(), never through this
// class). Game code reaches it through its components (Component::GetEngine()).
class Engine {
 public:
  // A null backend means headless.
  explicit Engine(const EngineConfig& config, std::unique_ptr<Backend> backend = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] const EngineConfig& Config() const { return config_; }
  [[nodiscard]] bool IsHeadless() const;

  // Services.
  [[nodiscard]] World& Objects() { return world_; }
  [[nodiscard]] FrameClock& Clock() { return clock_; }
  [[nodiscard]] const FrameClock& Clock() const { return clock_; }
  [[nodiscard]] Pointer& Input() { return pointer_; }
  [[nodiscard]] Keyboard& Keys() { return keyboard_; }
  [[nodiscard]] Screen& GetScreen() { return screen_; }
  // The level's random stream: whatever changes what is played draws from it.
  [[nodiscard]] Random& Rng() { return random_.Level(); }
  // The stream of what only shows (particles, shakes, spins), from the same seed.
  [[nodiscard]] Random& CosmeticRng() { return random_.Cosmetic(); }
  // Which day it is for the player; tests pin it.
  [[nodiscard]] LocalCalendar& Calendar() { return calendar_; }
  [[nodiscard]] Scheduler& Routines() { return scheduler_; }
  [[nodiscard]] SceneManager& Scenes() { return scenes_; }
  [[nodiscard]] KeyValueStore& Store() { return *store_; }
  [[nodiscard]] PhysicsWorld& Physics() { return *physics_; }
  [[nodiscard]] UiSystem& Ui() { return *ui_; }
  [[nodiscard]] RenderSystem& Rendering() { return *rendering_; }
  [[nodiscard]] TextSystem& Text() { return *text_; }
  [[nodiscard]] AudioDevice& Audio() { return *audio_; }
  [[nodiscard]] VideoSystem& Videos() { return *video_; }
  [[nodiscard]] Backend& GetBackend() { return *backend_; }
  // What the current frame has done so far; heavy work marks itself here.
  [[nodiscard]] FrameWorkLog& WorkLog() { return frameWorkLog_; }
  // Where the current frame's time has gone so far, by phase; work inside a phase of the
  // engine's (the sound's slice in the updates) times itself here too.
  [[nodiscard]] FramePhases& Phases() { return framePhases_; }

  // From now on every frame after the first adds its wall time (pacing excluded) and its work
  // labels to `stats`, which outlives the frames it watches; null stops it.
  void RecordFrameStats(FrameStats* stats) { frameStats_ = stats; }
  // From now on every frame after the first is drawn with each pass timed on its own (which
  // slows it) and adds them to `stats`, which outlives the frames it watches; null stops it.
  void RecordPassStats(PassStats* stats);

  // Shortcuts for the common object operations.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr) {
    return world_.Create(std::move(name), parent);
  }
  void Destroy(GameObject& object) { world_.Destroy(object); }
  template <class T>
  [[nodiscard]] T* FindComponent() const {
    return world_.FindComponent<T>();
  }

  // Runs one frame, in the order of RunFrameUnpaced's body, then paces it to the target frame
  // rate.
  void RunFrame();
  // Runs frames until quit is requested, the backend closes, `frames` frames ran, or
  // shouldStop() says so. Returns the number of frames run.
  std::int64_t Run(std::optional<std::int64_t> frames,
                   const std::function<bool()>& shouldStop = nullptr);
  // Run's loop a turn at a time, for a caller that owns the loop (the browser's animation
  // frames): what ends it, and the frames run so far.
  struct RunLimit {
    std::optional<std::int64_t> frames;
    std::function<bool()> shouldStop;
    std::int64_t ran = 0;
  };
  // One turn: a frame, or a look at the events while the window is away. False, having run
  // nothing, once the run is over.
  bool RunTurn(RunLimit& run);
  void RequestQuit() { quitRequested_ = true; }
  // A paused game runs no game frames: game time stands still, no fixed step, routine or
  // delayed call runs, only the components that run while paused take their steps, and all
  // sound holds. Events, the UI and drawing go on.
  void SetGamePaused(bool paused);
  [[nodiscard]] bool IsGamePaused() const { return gamePaused_; }
  // True during the first frame after the window came back from being hidden, minimised or
  // unfocused (frames did not run meanwhile).
  [[nodiscard]] bool ReturnedFromSuspension() const { return returnedFromSuspension_; }
  [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
  // Commits the store and folds its log, as on quitting.
  void Shutdown();

  // Draws the 3D scene, any video and the UI, in that order, into the current framebuffer of
  // width × height pixels; the backend calls it with its GL context current.
  void DrawFrame(int width, int height);
  // Draws the frame again and writes it as PNG; false where nothing is drawn (headless, or
  // before the first frame).
  bool SaveScreenshot(const std::filesystem::path& file);

 private:
  // One frame without the wait that paces it to the target frame rate.
  void RunFrameUnpaced();
  void RunFixedSteps();
  // The backend's events into the pointer and its drawable size into the screen; false on quit.
  bool PumpEvents();

  EngineConfig config_;
  FrameClock clock_;
  Pointer pointer_;
  Keyboard keyboard_;
  Screen screen_;
  RandomStreams random_;
  LocalCalendar calendar_;
  Scheduler scheduler_;
  SystemRegistry systems_;
  World world_;
  SceneManager scenes_;
  // Declared before the systems, so their GPU objects go while its GL context still exists.
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<KeyValueStore> store_;
  SaveSync saveSync_;    // the browser's write-back of the save folder
  PassClock passClock_;  // before the systems that time their passes on it
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TextSystem> text_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<RenderSystem> rendering_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<VideoSystem> video_;
  FrameDraw drawFrame_;
  FrameWorkLog frameWorkLog_;
  FramePhases framePhases_;
  FrameProbe frameProbe_;
  FrameStats* frameStats_ = nullptr;
  PassStats* passStats_ = nullptr;
  bool quitRequested_ = false;
  bool gamePaused_ = false;
  bool suspended_ = false;  // frames are not running because the window is away
  bool returnedFromSuspension_ = false;
  bool shutDown_ = false;
  // Last, so it goes first: when the constructor throws, the GPU's warm-up work (which uses the
  // rendering and the UI) has ended before they go.
  GraphicsWorkWait graphicsWorkWait_{*backend_};
};

}  // namespace skyhop
