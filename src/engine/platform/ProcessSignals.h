#pragma once

// Whether the program receives the system's process signals (SIGINT, SIGTERM, ...). A page in the
// browser has none: it is closed, not signalled, and its thread cannot be woken by one.
#ifdef __EMSCRIPTEN__
#define SKYHOP_PROCESS_SIGNALS 0
#else
#define SKYHOP_PROCESS_SIGNALS 1
#endif
