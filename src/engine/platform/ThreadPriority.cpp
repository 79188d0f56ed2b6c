#include "engine/platform/ThreadPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace skyhop {

void LowerThisThreadsPriority() {
#if defined(__linux__)
  // On Linux a thread's nice value is its own: this leaves the rest of the process as it was.
  // Raising it needs no privilege; failing leaves the thread as it was, which only costs time.
  constexpr int kBackgroundNice = 10;
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
#endif
}

}  // namespace skyhop
