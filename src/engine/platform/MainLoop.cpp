#include "engine/platform/MainLoop.h"

#include <cstdio>
#include <iostream>
#include <memory>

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
  const std::unique_ptr<Loop> loop(static_cast<Loop*>(arg));  // the last turn: the loop ends here
  const int status = loop->finish();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  SaveSync::WriteBackNow();
  emscripten_force_exit(status);
}

}  // namespace

int DriveMainLoop(std::function<bool()> turn, std::function<int()> finish) {
  // Off the stack: starting the page's loop unwinds this call, and with C++ exceptions on, the
  // stack pointer goes back and the next frames write over what lay here. The last turn frees it.
  auto loop = std::make_unique<Loop>(Loop{std::move(turn), std::move(finish)});
  emscripten_set_main_loop_arg(Turn, loop.release(), 0, 1);
  return 0;  // not reached: the call above hands the thread to the page's frames
}

#else

// By value for the browser's loop, which keeps them; here they only run.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
int DriveMainLoop(std::function<bool()> turn, std::function<int()> finish) {
  while (turn()) {
  }
  return finish();
}

#endif

}  // namespace skyhop
