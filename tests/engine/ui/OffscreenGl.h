#pragma once

// Test-only: the GL side of UI tests and benchmarks until the window backend can open a hidden
// window itself. The only place outside src/engine that includes SDL2 and GL headers (the GL
// state tests read GL through it too).
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Color.h"

extern char** environ;

namespace skyhop::testing_ui {

// A GL context to draw into and read back: starts a virtual X display (Xvfb, picking a free
// display number) when DISPLAY is unset, opens a hidden SDL window with a GL 3.3 core context
// (or GLES 3.0) on Mesa's software renderer, and binds a width x height framebuffer.
class OffscreenGl {
 public:
  enum class Api { Core33, Es30 };

  // The context, current; null with the reason in `why` when no display or GL is available.
  static std::unique_ptr<OffscreenGl> Open(int width, int height, std::string& why,
                                           Api api = Api::Core33) {
    std::unique_ptr<OffscreenGl> gl(new OffscreenGl(width, height));
    if (!gl->StartDisplay(why) || !gl->StartContext(api, why)) {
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
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      int status = 0;
      waitpid(xvfb_, &status, 0);
    }
    if (setDisplay_) {
      unsetenv("DISPLAY");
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
  OffscreenGl(int width, int height) : width_(width), height_(height) {}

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

  bool StartDisplay(std::string& why) {
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && display[0] != '\0') {
      return true;
    }
    int fds[2] = {-1, -1};
    if (pipe(fds) != 0) {
      why = "no pipe for Xvfb";
      return false;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                     "1280x1024x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
      argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
      close(fds[0]);
      xvfb_ = -1;
      why = "Xvfb could not be started (install the Debian package xvfb)";
      return false;
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    while (poll(&wait, 1, 10000) > 0) {
      char c = 0;
      if (read(fds[0], &c, 1) != 1 || c == '\n') {
        break;
      }
      number.push_back(c);
    }
    close(fds[0]);
    if (number.empty()) {
      why = "Xvfb did not report its display";
      return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setDisplay_ = true;
    return true;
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

  int width_;
  int height_;
  pid_t xvfb_ = -1;
  bool setDisplay_ = false;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
};

}  // namespace skyhop::testing_ui
