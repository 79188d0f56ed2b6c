#include "engine/platform/MainLoop.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/SaveSync.h"
#endif

namespace skyhop {

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
  std::function<bool()> turn;
  std::function<int()> finish;
};

void Turn(void* arg) {
  if (static_cast<Loop*>(arg)->turn()) {
    return;
  }
  emscripten_cancel_main_loop();
  int status = 1;
  {
    // The loop's own from here: what the game needed goes with it.
    const std::unique_ptr<Loop> loop(static_cast<Loop*>(arg));
    status = loop->finish();
  }
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  SaveSync::WriteBackNow();
  emscripten_force_exit(status);
}

}  // namespace

int DriveMainLoop(std::function<bool()> turn, std::function<int()> finish) {
  // Handed to the page's loop, which gives it back to Turn on the last frame.
  auto loop = std::make_unique<Loop>(Loop{std::move(turn), std::move(finish)});
  emscripten_set_main_loop_arg(Turn, loop.release(), 0, 1);
  return 0;  // not reached: the call above hands the thread to the page's frames
}

#else

int DriveMainLoop(std::function<bool()> turn, std::function<int()> finish) {
  while (turn()) {
  }
  return finish();
}

#endif

}  // namespace skyhop
