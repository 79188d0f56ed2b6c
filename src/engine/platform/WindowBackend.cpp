#include "engine/platform/WindowBackend.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/core/EngineConfig.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Log.h"
#include "engine/core/Pointer.h"
#include "engine/core/WorkerThreads.h"
#include "engine/gfx/GlApi.h"
#include "engine/gfx/PngWriter.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/InputMap.h"
#include "engine/platform/PointerFeed.h"
#include "engine/platform/StickLatch.h"
#include "engine/platform/WindowActivity.h"

namespace skyhop {

namespace {

// How long a suspended window sleeps waiting for events before the loop looks again.
[[maybe_unused]] constexpr int kSuspendedWaitMs = 100;
// The game time of a frame with a fixed step: the headless backend's.
constexpr double kFixedStepSeconds = 1.0 / 60.0;
// Gamepads start this long after the first frame is on screen: looking for them takes a part of
// the start-up nobody waits for, and pads already plugged in arrive as added all the same.
constexpr std::chrono::milliseconds kGamepadSettle{250};

std::string SdlError() {
  const char* text = SDL_GetError();
  return text != nullptr && *text != '\0' ? text : "no reason given";
}

// A name for a screenshot taken now: skyhop-20240131-235959.png.
std::string ScreenshotName() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 64> text{};
  std::strftime(text.data(), text.size(), "skyhop-%Y%m%d-%H%M%S.png", &local);
  return text.data();
}

// Edge samples per pixel asked of a GPU.
constexpr int kGpuSamples = 4;

// Shrinks a window that would not fit the screen, keeping its shape.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return;
  }
  const double scale = std::min(
      {1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
  width = std::max(1, static_cast<int>(width * scale));
  height = std::max(1, static_cast<int>(height * scale));
}

}  // namespace

// One plugged-in gamepad and its left stick's two axes.
struct Gamepad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  StickLatch across;
  StickLatch along;
};

struct WindowBackend::Impl {
  bool videoStarted = false;
  bool gamepadsStarted = false;
  bool gamepadsTried = false;
  std::optional<std::chrono::steady_clock::time_point> firstDrawn;
  std::vector<Gamepad> gamepads;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  FramePacer pacer;
  WindowActivity activity;
  std::optional<PointerFeed> pointer;
  Keyboard* keys = nullptr;  // the engine's keys, handed in with every pump
  std::filesystem::path dataDir;
  bool drawn = false;  // a frame was drawn, so a screenshot has something to show
  bool vsync = false;
  bool quit = false;
  bool fixedStep = false;  // every frame one step of game time, however long it lasted
  bool screenshotRequested = false;
  bool awayUnseen = false;  // went away and came back within one pump of the events
  std::function<void()> goingAway;
  std::thread graphicsWork;  // holds the context while it runs (see PrepareGraphics)
#ifdef __EMSCRIPTEN__
  bool watching = false;

  // SDL's browser backend turns the page's blur and visibilitychange into window events as they
  // happen; a watch sees them then, not at the next frame, which a hidden page never gets.
  static int WatchForAway(void* self, SDL_Event* event) {
    const Impl& impl = *static_cast<const Impl*>(self);
    if (event->type == SDL_WINDOWEVENT &&
        (event->window.event == SDL_WINDOWEVENT_HIDDEN ||
         event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) &&
        impl.goingAway) {
      impl.goingAway();
    }
    return 1;
  }
#endif
  DesktopRect windowed;  // the last rectangle the window had out of full screen

  [[nodiscard]] bool IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  }

  // Whether a size is that of the whole display the window is on: the full-screen size.
  [[nodiscard]] bool CoversDisplay(int width, int height) const {
    SDL_Rect bounds{};
    const int display = SDL_GetWindowDisplayIndex(window);
    return display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0 && width == bounds.w &&
           height == bounds.h;
  }

  // Follows the player's moves and resizes, but not the full-screen rectangle, not even when
  // its report comes in after full screen was left again (F11 pressed twice quickly).
  void RememberWindowedRect() {
    if (IsFullscreen() || (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) {
      return;
    }
    DesktopRect now;
    SDL_GetWindowPosition(window, &now.x, &now.y);
    SDL_GetWindowSize(window, &now.width, &now.height);
    if (!CoversDisplay(now.width, now.height)) {
      windowed = now;
    }
  }

  void SetFullscreen(bool full) const {
    if (SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      LogError("cannot switch full screen (" + SdlError() + ")");
    }
  }

  // F11. Leaving puts the window back where the player had it: without a window manager
  // nothing else would, and the window would stay as large as the display.
  void SwitchFullscreen() const {
    if (!IsFullscreen()) {
      SetFullscreen(true);
      return;
    }
    SetFullscreen(false);
    SDL_SetWindowSize(window, windowed.width, windowed.height);
    SDL_SetWindowPosition(window, windowed.x, windowed.y);
  }

  ~Impl() {
#ifdef __EMSCRIPTEN__
    if (watching) {
      SDL_DelEventWatch(&Impl::WatchForAway, this);
    }
#endif
    TakeBackContext();
    for (const Gamepad& pad : gamepads) {
      SDL_GameControllerClose(pad.controller);
    }
    if (gamepadsStarted) {
      SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    Close();
    if (videoStarted) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }

  // Opens the window and its context with the GL attributes set; false when either failed.
  bool Open(const EngineConfig& config, int width, int height) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow("Skyhop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags);
    if (window == nullptr) {
      return false;
    }
    context = SDL_GL_CreateContext(window);
    return context != nullptr;
  }

  // Waits for the graphics work and makes the context this thread's again.
  void TakeBackContext() {
    if (graphicsWork.joinable()) {
      graphicsWork.join();
      SDL_GL_MakeCurrent(window, context);
    }
  }

  void Close() {
    TakeBackContext();
    if (context != nullptr) {
      SDL_GL_DeleteContext(context);
      context = nullptr;
    }
    if (window != nullptr) {
      SDL_DestroyWindow(window);
      window = nullptr;
    }
  }

  [[nodiscard]] PointerFeed::Space PointerSpace() const {
    int windowWidth = 1;
    int windowHeight = 1;
    int drawableWidth = 1;
    int drawableHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    return {glm::vec2(windowWidth, windowHeight), glm::vec2(drawableWidth, drawableHeight)};
  }

  // One platform event: quitting, the window's state, the pointer, the two function keys.
  void Handle(const SDL_Event& event, const PointerFeed::Space& space) {
    switch (event.type) {
      case SDL_QUIT:
        quit = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        activity.Hidden();
        pointer->Cancel();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        activity.Shown();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event.button, space);
        break;
      case SDL_MOUSEMOTION:
        pointer->MouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                           event.motion.which == SDL_TOUCH_MOUSEID, space);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        HandleFinger(event.type, event.tfinger, space);
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat == 0) {
          HandleKey(event.key.keysym.sym);
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
        AddGamepad(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        RemoveGamepad(event.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        HandleGamepadButton(event.cbutton.button);
        break;
      case SDL_CONTROLLERAXISMOTION:
        HandleGamepadAxis(event.caxis);
        break;
      default:
        break;
    }
  }

  void HandleWindowEvent(Uint8 change) {
    switch (change) {
      case SDL_WINDOWEVENT_MOVED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        RememberWindowedRect();
        break;
      case SDL_WINDOWEVENT_CLOSE:
        quit = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        activity.FocusLost();
        pointer->Cancel();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        activity.FocusGained();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        activity.Minimized();
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        activity.Restored();
        break;
      case SDL_WINDOWEVENT_HIDDEN:  // in a browser: the page was hidden
        activity.Hidden();
        pointer->Cancel();
        break;
      case SDL_WINDOWEVENT_SHOWN:
        activity.Shown();
        break;
      default:
        break;
    }
  }

  void HandleMouseButton(const SDL_MouseButtonEvent& button, const PointerFeed::Space& space) {
    if (button.button != SDL_BUTTON_LEFT) {
      return;
    }
    const glm::vec2 at(static_cast<float>(button.x), static_cast<float>(button.y));
    const bool fromTouch = button.which == SDL_TOUCH_MOUSEID;
    if (button.type == SDL_MOUSEBUTTONDOWN) {
      pointer->MouseDown(at, fromTouch, space);
    } else {
      pointer->MouseUp(at, fromTouch, space);
    }
  }

  void HandleFinger(Uint32 type, const SDL_TouchFingerEvent& finger,
                    const PointerFeed::Space& space) {
    const glm::vec2 at(finger.x, finger.y);
    const bool fromMouse = finger.touchId == SDL_MOUSE_TOUCHID;
    const auto id = static_cast<std::int64_t>(finger.fingerId);
    if (type == SDL_FINGERDOWN) {
      pointer->FingerDown(id, at, fromMouse, space);
    } else if (type == SDL_FINGERUP) {
      pointer->FingerUp(id, at, fromMouse, space);
    } else {
      pointer->FingerMove(id, at, fromMouse, space);
    }
  }

  // Plugged in while the game runs, or already there when it started.
  void AddGamepad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
      LogError("cannot use the gamepad just plugged in (" + SdlError() + ")");
      return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    for (const Gamepad& pad : gamepads) {
      if (pad.id == id) {
        SDL_GameControllerClose(controller);  // opened twice; SDL counts the references
        return;
      }
    }
    gamepads.push_back({controller, id, {}, {}});
  }

  void RemoveGamepad(SDL_JoystickID id) {
    std::erase_if(gamepads, [id](const Gamepad& pad) {
      if (pad.id != id) {
        return false;
      }
      SDL_GameControllerClose(pad.controller);
      return true;
    });
  }

  void HandleGamepadButton(Uint8 button) const {
    static constexpr std::array<std::pair<Uint8, PadButton>, 7> kButtons{{
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    }};
    for (const auto& [sdl, pad] : kButtons) {
      if (sdl == button) {
        QueuePadButton(*keys, pad);
        return;
      }
    }
  }

  void HandleGamepadAxis(const SDL_ControllerAxisEvent& motion) {
    const auto pad = std::find_if(gamepads.begin(), gamepads.end(),
                                  [&](const Gamepad& known) { return known.id == motion.which; });
    if (pad == gamepads.end()) {
      return;
    }
    const float value = static_cast<float>(motion.value) / 32767.0F;
    if (motion.axis == SDL_CONTROLLER_AXIS_LEFTX) {
      const int way = pad->across.Feed(value);
      if (way != 0) {
        QueuePadButton(*keys, way < 0 ? PadButton::DpadLeft : PadButton::DpadRight);
      }
    } else if (motion.axis == SDL_CONTROLLER_AXIS_LEFTY) {
      const int way = pad->along.Feed(value);  // SDL's y grows downwards
      if (way != 0) {
        QueuePadButton(*keys, way < 0 ? PadButton::DpadUp : PadButton::DpadDown);
      }
    }
  }

  void HandleKey(SDL_Keycode key) {
    static constexpr std::array<std::pair<SDL_Keycode, DeskKey>, 12> kKeys{{
        {SDLK_RETURN, DeskKey::Enter},
        {SDLK_KP_ENTER, DeskKey::Enter},
        {SDLK_SPACE, DeskKey::Space},
        {SDLK_ESCAPE, DeskKey::Escape},
        {SDLK_LEFT, DeskKey::Left},
        {SDLK_RIGHT, DeskKey::Right},
        {SDLK_UP, DeskKey::Up},
        {SDLK_DOWN, DeskKey::Down},
        {SDLK_a, DeskKey::A},
        {SDLK_d, DeskKey::D},
        {SDLK_w, DeskKey::W},
        {SDLK_s, DeskKey::S},
    }};
    if (key == SDLK_F11) {
      SwitchFullscreen();
      return;
    }
    if (key == SDLK_F12) {
      screenshotRequested = true;  // taken from the next frame before it is shown
      return;
    }
    for (const auto& [sdl, desk] : kKeys) {
      if (sdl == key) {
        QueueDeskKey(*keys, desk);
        return;
      }
    }
  }

  // Draws a frame into the window's back buffer.
  void Draw(const FrameDraw& draw) {
    TakeBackContext();
    int width = 1;
    int height = 1;
    SDL_GL_GetDrawableSize(window, &width, &height);
    draw(width, height);
    drawn = true;
    if (!firstDrawn) {
      firstDrawn = std::chrono::steady_clock::now();
    }
  }

  // Gamepads are a bonus: without the subsystem the game still plays with keys and pointer.
  void StartGamepadsWhenSettled() {
    if (gamepadsTried || !firstDrawn ||
        std::chrono::steady_clock::now() - *firstDrawn < kGamepadSettle) {
      return;
    }
    gamepadsTried = true;
    gamepadsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  }

  [[nodiscard]] FrameImage ReadBack() {
    TakeBackContext();
    FrameImage image;
    SDL_GL_GetDrawableSize(window, &image.width, &image.height);
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; images from the top.
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < image.height; ++row) {
      std::copy_n(&bottomUp[static_cast<std::size_t>(image.height - 1 - row) * rowBytes], rowBytes,
                  &image.rgba[static_cast<std::size_t>(row) * rowBytes]);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
      image.rgba[i] = 255;  // the window is opaque whatever the blending left in alpha
    }
    return image;
  }
};

std::unique_ptr<WindowBackend> WindowBackend::Create(const EngineConfig& config, GraphicsApi api) {
  auto impl = std::make_unique<Impl>();
  impl->dataDir = config.dataDir;
  impl->fixedStep = config.fixedStep;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError("cannot open a window (" + SdlError() +
             "); run with --headless where there is no display");
    return nullptr;
  }
  impl->videoStarted = true;
  // Without a display SDL falls back to drivers that draw nowhere: the game would run unseen.
  const std::string driver =
      SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
    LogError("no display to open a window on (set DISPLAY, or run with --headless)");
    return nullptr;
  }

  const bool es = api == GraphicsApi::Es30;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  int width = std::max(config.windowWidth, 1);
  int height = std::max(config.windowHeight, 1);
  if (!config.fullscreen) {
    FitToDisplay(width, height);
  }
  // Smooth edges where the GPU gives them almost for free. A software rasteriser pays for every
  // sample, and a context costs it a good part of the start-up (it compiles its own code), so the
  // first window has no samples and only a GPU, whose contexts are cheap, opens a second.
  const auto open = [&](int samples) {
    impl->Close();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    return impl->Open(config, width, height);
  };
#ifdef __EMSCRIPTEN__
  // A page's canvas keeps the context it made first, whatever a second one asks for: another
  // window would only build the same context's state again.
  constexpr bool kSecondWindowCanAddSamples = false;
#else
  constexpr bool kSecondWindowCanAddSamples = true;
#endif
  if (open(0) && kSecondWindowCanAddSamples && !GlIsSoftwareRasterizer() && !open(kGpuSamples)) {
    open(0);  // no smooth edges on offer after all
  }
  if (impl->window == nullptr) {
    LogError("cannot open a window (" + SdlError() +
             "); run with --headless where there is no display");
    return nullptr;
  }
  const int needed = es ? 30 : 33;
  if (impl->context == nullptr || GlVersion() < needed || GlIsDesktop() == es) {
    LogError(std::string("this display offers no ") + (es ? "OpenGL ES 3.0" : "OpenGL 3.3") + " (" +
             (impl->context == nullptr ? SdlError() : "the driver is too old") +
             "); update the graphics driver, set LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software "
             "renderer, or run with --headless");
    return nullptr;
  }
#ifdef __EMSCRIPTEN__
  // The page's animation frames pace the loop; there is no swap interval to set before it runs.
  impl->vsync = true;
#else
  // Adaptive vsync where offered, plain vsync next; otherwise EndFrame paces by sleeping.
  impl->vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
#endif
  impl->windowed = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
  impl->RememberWindowedRect();
  return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(impl)));
}

WindowBackend::WindowBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

WindowBackend::~WindowBackend() = default;

void WindowBackend::OnGoingAway(const std::function<void()>& away) {
  impl_->goingAway = away;
#ifdef __EMSCRIPTEN__
  if (!impl_->watching) {
    SDL_AddEventWatch(&Impl::WatchForAway, impl_.get());
    impl_->watching = true;
  }
#endif
}

bool WindowBackend::IsSuspended() const {
  // Away and back since the last look counts as away once, so the run pauses all the same.
  return impl_->activity.IsSuspended() || impl_->awayUnseen;
}

void WindowBackend::SwitchFullscreen() {
  impl_->SwitchFullscreen();
}

bool WindowBackend::HasVsync() const {
  return impl_->vsync;
}

int WindowBackend::DrawableWidth() const {
  return static_cast<int>(impl_->PointerSpace().drawable.x);
}

int WindowBackend::DrawableHeight() const {
  return static_cast<int>(impl_->PointerSpace().drawable.y);
}

bool WindowBackend::PumpEvents(Pointer& input, Keyboard& keys) {
  Impl& impl = *impl_;
  impl.keys = &keys;
  if (!impl.pointer || &impl.pointer->Target() != &input) {
    impl.pointer.emplace(input);
  }
  impl.StartGamepadsWhenSettled();
  const bool wasSuspended = impl.activity.IsSuspended();
  const bool cameBack = impl.awayUnseen;
  impl.awayUnseen = false;
  const PointerFeed::Space space = impl.PointerSpace();
  SDL_Event event;
#ifndef __EMSCRIPTEN__
  // A page must not wait: it gets its events between the browser's frames.
  if (wasSuspended && SDL_WaitEventTimeout(&event, kSuspendedWaitMs) == 1) {
    impl.Handle(event, space);
  }
#endif
  while (SDL_PollEvent(&event) == 1) {
    impl.Handle(event, space);
  }
  if ((wasSuspended || cameBack) && !impl.activity.IsSuspended()) {
    impl.pacer.Reset();  // the time away is not game time
  }
  impl.awayUnseen = impl.activity.TakeWentAway() && !impl.activity.IsSuspended();
  return !impl.quit;
}

std::optional<Screen> WindowBackend::DrawableSize() const {
  const glm::vec2 drawable = impl_->PointerSpace().drawable;
  return Screen{static_cast<int>(drawable.x), static_cast<int>(drawable.y)};
}

double WindowBackend::NextFrameDelta(int targetFrameRate) {
  const double measured = impl_->pacer.NextDelta(targetFrameRate);
  return impl_->fixedStep ? kFixedStepSeconds : measured;
}

void WindowBackend::EndFrame(int targetFrameRate) {
#ifdef __EMSCRIPTEN__
  static_cast<void>(targetFrameRate);  // the browser calls each frame when it is time for it
#else
  impl_->pacer.EndFrame(targetFrameRate, impl_->vsync);
#endif
}

void WindowBackend::PrepareGraphics(std::function<void()> work) {
  Impl& impl = *impl_;
  impl.TakeBackContext();
  // The context is current on one thread at a time: handed to the worker, taken back by the
  // first draw. Where it cannot be handed over, the work runs here.
  if (!kWorkerThreadsBuilt || SDL_GL_MakeCurrent(impl.window, nullptr) != 0) {
    work();
    return;
  }
  impl.graphicsWork = std::thread([&impl, work = std::move(work)] {
    if (SDL_GL_MakeCurrent(impl.window, impl.context) == 0) {
      work();
      SDL_GL_MakeCurrent(impl.window, nullptr);
    }
    // SDL frees a thread's own state only for threads it started itself.
    SDL_TLSCleanup();
  });
}

void WindowBackend::FinishGraphics() {
  impl_->TakeBackContext();
}

void WindowBackend::Render(const FrameDraw& draw) {
  impl_->Draw(draw);
  if (impl_->screenshotRequested) {
    impl_->screenshotRequested = false;
    if (impl_->dataDir.empty()) {
      LogError("no screenshot saved: there is no data folder (start with --data-dir DIR)");
    } else {
      const std::filesystem::path file = impl_->dataDir / ScreenshotName();
      if (PngWriter::Write(impl_->ReadBack(), file)) {
        LogInfo("screenshot saved to " + file.string());
      }
    }
  }
  SDL_GL_SwapWindow(impl_->window);
}

FrameImage WindowBackend::CaptureFrame(const FrameDraw& draw) {
  impl_->Draw(draw);
  return impl_->ReadBack();
}

bool WindowBackend::SaveScreenshot(const std::filesystem::path& file, const FrameDraw& draw) {
  if (!impl_->drawn) {
    LogError("no screenshot written to " + file.string() +
             ": no frame was drawn (run at least one frame)");
    return false;
  }
  return PngWriter::Write(CaptureFrame(draw), file);
}

std::optional<WindowPlacement> WindowBackend::Placement() const {
  WindowPlacement placement;
  if (impl_->windowed.x != SDL_WINDOWPOS_CENTERED && impl_->windowed.y != SDL_WINDOWPOS_CENTERED) {
    placement.x = impl_->windowed.x;
    placement.y = impl_->windowed.y;
  }
  placement.width = impl_->windowed.width;
  placement.height = impl_->windowed.height;
  placement.fullscreen = impl_->IsFullscreen();
  return placement;
}

void WindowBackend::ApplyPlacement(const WindowPlacement& saved) {
  std::vector<DesktopRect> displays;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0) {
      displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
  }
  const std::optional<WindowPlacement> fitted = FitPlacement(saved, displays);
  if (!fitted) {
    return;
  }
  SDL_Window* window = impl_->window;
  if (impl_->IsFullscreen()) {
    impl_->SetFullscreen(false);
  }
  SDL_SetWindowSize(window, fitted->width, fitted->height);
  SDL_SetWindowPosition(window, fitted->x.value_or(SDL_WINDOWPOS_CENTERED),
                        fitted->y.value_or(SDL_WINDOWPOS_CENTERED));
  impl_->windowed = {fitted->x.value_or(SDL_WINDOWPOS_CENTERED),
                     fitted->y.value_or(SDL_WINDOWPOS_CENTERED), fitted->width, fitted->height};
  impl_->RememberWindowedRect();
  if (fitted->fullscreen) {
    impl_->SetFullscreen(true);
  }
}

std::unique_ptr<Backend> CreateWindowBackend(const EngineConfig& config) {
#ifdef __EMSCRIPTEN__
  return WindowBackend::Create(config, GraphicsApi::Es30);  // WebGL2
#else
  return WindowBackend::Create(config);
#endif
}

}  // namespace skyhop
