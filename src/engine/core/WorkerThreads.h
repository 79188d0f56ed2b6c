#pragma once

// Whether the engine hands work to threads of its own: sound synthesis, the halves of a glyph's
// distance field, the save's checkpoints. The browser build has no threads (SKYHOP_THREADS off):
// there that work runs on the main thread, in steps small enough to leave the frame its time.
// Either way the results are the same.
#ifndef SKYHOP_THREADS
#define SKYHOP_THREADS 1
#endif

namespace skyhop {
inline constexpr bool kWorkerThreadsBuilt = SKYHOP_THREADS != 0;
}  // namespace skyhop
