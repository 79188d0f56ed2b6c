// The SDL calls the game makes, each opening SDL on its first use. SDL pulls in the window
// systems and the sound servers, some sixty shared objects that cost a headless run more to map
// than most of its level takes to play; linked this way, a run that opens no window never
// maps them. Only the functions called here are forwarded: a new SDL call needs its line.
#include <string>

#include <SDL.h>
#include <dlfcn.h>

namespace {

// The library, or why it could not be opened.
struct Opened {
  void* library = nullptr;
  std::string why;
};

const Opened& Library() {
  static const Opened opened = [] {
    Opened result;
    result.library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (result.library == nullptr) {
      const char* text = dlerror();
      result.why = text != nullptr ? text : "libSDL2-2.0.so.0 could not be opened";
    }
    return result;
  }();
  return opened;
}

template <typename Function>
Function* Find(const char* name) {
  void* const library = Library().library;
  return library != nullptr ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// SDL_GetError's words when SDL itself is missing, for the error line that reports it.
const char* Missing() {
  const std::string& why = Library().why;
  return why.empty() ? "SDL lacks a function the game calls" : why.c_str();
}

}  // namespace

// Each forward looks its function up once. Without SDL every start-up call fails as SDL's own
// failure would, so the backend reports it; the rest are only called after a start-up succeeded.
#define SKYHOP_FORWARD(result, name, failed, params, args) \
  extern "C" result name params {                          \
    static auto* const real = Find<decltype(name)>(#name); \
    if (real == nullptr) {                                 \
      return failed;                                       \
    }                                                      \
    return real args;                                      \
  }
#define SKYHOP_FORWARD_VOID(name, params, args)            \
  extern "C" void name params {                            \
    static auto* const real = Find<decltype(name)>(#name); \
    if (real != nullptr) {                                 \
      real args;                                           \
    }                                                      \
  }

// NOLINTBEGIN(cppcoreguidelines-macro-usage): one line per function keeps the list reviewable
SKYHOP_FORWARD(int, SDL_Init, -1, (Uint32 flags), (flags))
SKYHOP_FORWARD(int, SDL_InitSubSystem, -1, (Uint32 flags), (flags))
SKYHOP_FORWARD_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
SKYHOP_FORWARD_VOID(SDL_Quit, (void), ())
SKYHOP_FORWARD(const char*, SDL_GetError, Missing(), (void), ())
SKYHOP_FORWARD(char*, SDL_getenv, nullptr, (const char* name), (name))
SKYHOP_FORWARD(const char*, SDL_GetCurrentVideoDriver, nullptr, (void), ())
SKYHOP_FORWARD(int, SDL_GetNumVideoDisplays, -1, (void), ())
SKYHOP_FORWARD(int, SDL_GetDisplayBounds, -1, (int display, SDL_Rect* rect), (display, rect))
SKYHOP_FORWARD(int, SDL_GetDisplayUsableBounds, -1, (int display, SDL_Rect* rect), (display, rect))
SKYHOP_FORWARD(SDL_Window*, SDL_CreateWindow, nullptr,
               (const char* title, int x, int y, int w, int h, Uint32 flags),
               (title, x, y, w, h, flags))
SKYHOP_FORWARD_VOID(SDL_DestroyWindow, (SDL_Window * window), (window))
SKYHOP_FORWARD(int, SDL_GetWindowDisplayIndex, -1, (SDL_Window * window), (window))
SKYHOP_FORWARD(Uint32, SDL_GetWindowFlags, 0, (SDL_Window * window), (window))
SKYHOP_FORWARD_VOID(SDL_GetWindowPosition, (SDL_Window * window, int* x, int* y), (window, x, y))
SKYHOP_FORWARD_VOID(SDL_SetWindowPosition, (SDL_Window * window, int x, int y), (window, x, y))
SKYHOP_FORWARD_VOID(SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
SKYHOP_FORWARD_VOID(SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h))
SKYHOP_FORWARD(int, SDL_SetWindowFullscreen, -1, (SDL_Window * window, Uint32 flags),
               (window, flags))
SKYHOP_FORWARD(int, SDL_GL_SetAttribute, -1, (SDL_GLattr attribute, int value), (attribute, value))
SKYHOP_FORWARD(SDL_GLContext, SDL_GL_CreateContext, nullptr, (SDL_Window * window), (window))
SKYHOP_FORWARD(int, SDL_GL_MakeCurrent, -1, (SDL_Window * window, SDL_GLContext context),
               (window, context))
SKYHOP_FORWARD_VOID(SDL_GL_DeleteContext, (SDL_GLContext context), (context))
SKYHOP_FORWARD_VOID(SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h), (window, w, h))
SKYHOP_FORWARD(int, SDL_GL_SetSwapInterval, -1, (int interval), (interval))
SKYHOP_FORWARD_VOID(SDL_GL_SwapWindow, (SDL_Window * window), (window))
SKYHOP_FORWARD(int, SDL_PollEvent, 0, (SDL_Event * event), (event))
SKYHOP_FORWARD(int, SDL_WaitEventTimeout, 0, (SDL_Event * event, int timeout), (event, timeout))
SKYHOP_FORWARD(SDL_GameController*, SDL_GameControllerOpen, nullptr, (int joystick), (joystick))
SKYHOP_FORWARD_VOID(SDL_GameControllerClose, (SDL_GameController * controller), (controller))
SKYHOP_FORWARD(SDL_Joystick*, SDL_GameControllerGetJoystick, nullptr,
               (SDL_GameController * controller), (controller))
SKYHOP_FORWARD(SDL_JoystickID, SDL_JoystickInstanceID, -1, (SDL_Joystick * joystick), (joystick))
// NOLINTEND(cppcoreguidelines-macro-usage)
