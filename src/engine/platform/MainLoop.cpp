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
  int status = 0;
  {
    const std::unique_ptr<Loop> loop(static_cast<Loop*>(arg));  // the last turn: the loop ends here
    status = loop->finish();
  }  // what the turns held goes now, as main's locals do on a desktop, before the save is sent
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  SaveSync::WriteBackNow();
  emscripten_force_exit(status);
}

}  // namespace

int DriveMainLoop(std::function<bool()> turn, std::function<int()> finish) {
  // Off the stack: starting the page's loop unwinds this call and its callers (running their
  // destructors), and the next frames write over what lay there. The last turn frees it.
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
