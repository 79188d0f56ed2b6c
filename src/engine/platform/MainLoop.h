#pragma once

#include <functional>

namespace skyhop {

// Drives the program's frames: `turn` until it says false, then `finish` once, whose status is
// the program's. On the desktop this loops here and returns that status.
//
// In the browser each of the page's animation frames runs one turn (emscripten_set_main_loop,
// no ASYNCIFY), and this call never returns; its caller's stack is given back, so what the turns
// use lives in them (or on the stack of main, which stays). After `finish`, standard output and
// error are flushed, the save folder is written back to IndexedDB, the loop is cancelled and the
// runtime ends with the status (the page sees Module.onExit(status)).
int DriveMainLoop(std::function<bool()> turn, std::function<int()> finish);

}  // namespace skyhop
