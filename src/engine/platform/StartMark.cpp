#include "engine/platform/StartMark.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace skyhop {

#ifdef __EMSCRIPTEN__

// clang-format off
EM_JS(void, skyhop_mark_start_step, (const char* step), {
  if (typeof performance !== 'undefined' && performance.mark) {
    performance.mark('skyhop: ' + UTF8ToString(step));
  }
});
// clang-format on

void MarkStartStep(const char* step) {
  skyhop_mark_start_step(step);
}

#else

void MarkStartStep(const char* /*step*/) {}

#endif

}  // namespace skyhop
