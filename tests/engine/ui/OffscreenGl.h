#pragma once

// Test-only: the GL side of UI tests and benchmarks until the window backend can open a hidden
// window itself. The only place outside src/engine that includes SDL2 and GL headers (the GL
// state tests read GL through it too).
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include "engine/core/Color.h"
#include "support/XvfbDisplay.h"

namespace skyhop::testing_ui {

// A GL context to draw into and read back: starts a virtual X display (Xvfb, picking a free
// display number) when DISPLAY is unset, opens a hidden SDL window with a GL 3.3 core context
// (or GLES 3.0) on Mesa's software renderer, and binds a width x height framebuffer.
class OffscreenGl {
 public:
  enum class Api { Core33, Es30 };

  // The context, current; null with the reason in `why` when no display or GL is available.
  // `hangLimit` bounds the life of a private X server (see XvfbDisplay); none for benchmarks.
  static std::unique_ptr<OffscreenGl> Open(
      int width, int height, std::string& why, Api api = Api::Core33,
      std::optional<std::chrono::seconds> hangLimit = testing_support::XvfbDisplay::kHangLimit) {
    std::unique_ptr<OffscreenGl> gl(new OffscreenGl(width, height, hangLimit));
    if (!gl->display_.Ok()) {
      why = gl->display_.Error();
      return nullptr;
    }
    if (!gl->StartContext(api, why)) {
      return nullptr;
    }
    return gl;
  }

  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;
  ~OffscreenGl() {
    PinLoadedLibraries();
    if (context_ != nullptr) {
      glDeleteFramebuffers(1, &framebuffer_);
      glDeleteRenderbuffers(1, &colour_);
      SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
      SDL_DestroyWindow(window_);
    }
    if (sdlStarted_) {
      SDL_Quit();
    }
  }

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }

  // Fills the framebuffer with one colour.
  void Clear(Color colour) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // Every pixel, rows bottom first (the pointer's and the UI's convention).
  [[nodiscard]] std::vector<Color32> Read() const {
    std::vector<Color32> pixels(static_cast<std::size_t>(width_ * height_));
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

 private:
  OffscreenGl(int width, int height, std::optional<std::chrono::seconds> hangLimit)
      : display_(hangLimit), width_(width), height_(height) {}

  // Keeps every library loaded so far (the GL driver's included) from being unloaded when SDL
  // quits, so what the driver keeps for the process stays reachable for leak checkers.
  static void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
          if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
            dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
          }
          return 0;
        },
        nullptr);
  }

  bool StartContext(Api api, std::string& why) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      why = std::string("SDL video did not start: ") + SDL_GetError();
      return false;
    }
    sdlStarted_ = true;
    const bool es = api == Api::Es30;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    window_ = SDL_CreateWindow("skyhop test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
      why = std::string("no hidden window: ") + SDL_GetError();
      return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr || SDL_GL_MakeCurrent(window_, context_) != 0) {
      why = std::string("no GL context: ") + SDL_GetError();
      return false;
    }
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      why = "the offscreen framebuffer is incomplete";
      return false;
    }
    return true;
  }

  testing_support::XvfbDisplay display_;  // first in, last out: the window needs the server
  int width_;
  int height_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
};

}  // namespace skyhop::testing_ui
