// The SDL calls the game makes, each opening SDL on its first use. SDL pulls in the window
// systems and the sound servers, some thirty-five shared objects that take a headless run
// about 5 ms to map; linked this way, a run that opens no window never maps them. Only the
// functions called here are forwarded: a new SDL call needs its line.
#include <SDL.h>

#include "engine/core/ForwardOnDemand.h"
#include "engine/core/SharedLibrary.h"

namespace {

const skyhop::SharedLibrary& Sdl() {
  static const skyhop::SharedLibrary library("libSDL2-2.0.so.0");
  return library;
}

}  // namespace

// Without SDL every start-up call fails as SDL's own failure would, and the backend says why;
// the rest are only called after a start-up succeeded.
SKYHOP_FORWARD(Sdl(), int, SDL_Init, -1, (Uint32 flags), (flags))
SKYHOP_FORWARD(Sdl(), int, SDL_InitSubSystem, -1, (Uint32 flags), (flags))
SKYHOP_FORWARD_VOID(Sdl(), SDL_QuitSubSystem, (Uint32 flags), (flags))
SKYHOP_FORWARD_VOID(Sdl(), SDL_Quit, (void), ())
SKYHOP_FORWARD_VOID(Sdl(), SDL_TLSCleanup, (void), ())
SKYHOP_FORWARD(Sdl(), const char*, SDL_GetError, Sdl().Why(), (void), ())
SKYHOP_FORWARD(Sdl(), char*, SDL_getenv, nullptr, (const char* name), (name))
SKYHOP_FORWARD(Sdl(), const char*, SDL_GetCurrentVideoDriver, nullptr, (void), ())
SKYHOP_FORWARD(Sdl(), int, SDL_GetNumVideoDisplays, -1, (void), ())
SKYHOP_FORWARD(Sdl(), int, SDL_GetDisplayBounds, -1, (int display, SDL_Rect* rect), (display, rect))
SKYHOP_FORWARD(Sdl(), int, SDL_GetDisplayUsableBounds, -1, (int display, SDL_Rect* rect),
               (display, rect))
SKYHOP_FORWARD(Sdl(), SDL_Window*, SDL_CreateWindow, nullptr,
               (const char* title, int x, int y, int w, int h, Uint32 flags),
               (title, x, y, w, h, flags))
SKYHOP_FORWARD_VOID(Sdl(), SDL_DestroyWindow, (SDL_Window * window), (window))
SKYHOP_FORWARD(Sdl(), int, SDL_GetWindowDisplayIndex, -1, (SDL_Window * window), (window))
SKYHOP_FORWARD(Sdl(), Uint32, SDL_GetWindowFlags, 0, (SDL_Window * window), (window))
SKYHOP_FORWARD_VOID(Sdl(), SDL_GetWindowPosition, (SDL_Window * window, int* x, int* y),
                    (window, x, y))
SKYHOP_FORWARD_VOID(Sdl(), SDL_SetWindowPosition, (SDL_Window * window, int x, int y),
                    (window, x, y))
SKYHOP_FORWARD_VOID(Sdl(), SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
SKYHOP_FORWARD_VOID(Sdl(), SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h))
SKYHOP_FORWARD(Sdl(), int, SDL_SetWindowFullscreen, -1, (SDL_Window * window, Uint32 flags),
               (window, flags))
SKYHOP_FORWARD(Sdl(), int, SDL_GL_SetAttribute, -1, (SDL_GLattr attribute, int value),
               (attribute, value))
SKYHOP_FORWARD(Sdl(), SDL_GLContext, SDL_GL_CreateContext, nullptr, (SDL_Window * window), (window))
SKYHOP_FORWARD(Sdl(), int, SDL_GL_MakeCurrent, -1, (SDL_Window * window, SDL_GLContext context),
               (window, context))
SKYHOP_FORWARD_VOID(Sdl(), SDL_GL_DeleteContext, (SDL_GLContext context), (context))
SKYHOP_FORWARD_VOID(Sdl(), SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h),
                    (window, w, h))
SKYHOP_FORWARD(Sdl(), int, SDL_GL_SetSwapInterval, -1, (int interval), (interval))
SKYHOP_FORWARD_VOID(Sdl(), SDL_GL_SwapWindow, (SDL_Window * window), (window))
SKYHOP_FORWARD(Sdl(), int, SDL_PollEvent, 0, (SDL_Event * event), (event))
SKYHOP_FORWARD(Sdl(), int, SDL_PushEvent, -1, (SDL_Event * event), (event))
SKYHOP_FORWARD(Sdl(), int, SDL_WaitEventTimeout, 0, (SDL_Event * event, int timeout),
               (event, timeout))
SKYHOP_FORWARD(Sdl(), SDL_GameController*, SDL_GameControllerOpen, nullptr, (int joystick),
               (joystick))
SKYHOP_FORWARD_VOID(Sdl(), SDL_GameControllerClose, (SDL_GameController * controller), (controller))
SKYHOP_FORWARD(Sdl(), SDL_Joystick*, SDL_GameControllerGetJoystick, nullptr,
               (SDL_GameController * controller), (controller))
SKYHOP_FORWARD(Sdl(), SDL_JoystickID, SDL_JoystickInstanceID, -1, (SDL_Joystick * joystick),
               (joystick))
