#include "engine/platform/MainLoop.h"

#include <cstdio>
#include <iostream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/SaveSync.h"
#endif

namespace skyhop {

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
  const std::function<bool()>* turn;
  const std::function<int()>* finish;
};

void Turn(void* arg) {
  const Loop& loop = *static_cast<const Loop*>(arg);
  if ((*loop.turn)()) {
    return;
  }
  emscripten_cancel_main_loop();
  const int status = (*loop.finish)();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  SaveSync::WriteBackNow();
  emscripten_force_exit(status);
}

}  // namespace

int DriveMainLoop(const std::function<bool()>& turn, const std::function<int()>& finish) {
  // Lives on this stack, which the browser's loop leaves in place.
  const Loop loop{&turn, &finish};
  emscripten_set_main_loop_arg(Turn, const_cast<Loop*>(&loop), 0, 1);
  return 0;  // not reached: the call above hands the thread to the page's frames
}

#else

int DriveMainLoop(const std::function<bool()>& turn, const std::function<int()>& finish) {
  while (turn()) {
  }
  return finish();
}

#endif

}  // namespace skyhop
