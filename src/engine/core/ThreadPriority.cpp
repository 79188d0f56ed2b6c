#include "engine/core/ThreadPriority.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace skyhop {

void LowerThisThreadsPriority() {
#if defined(__linux__)
  // Batch: a woken worker does not preempt a frame's thread (a plain thread would, for a few
  // milliseconds, on a two-core machine). Nice: a small share where the processors are busy,
  // yet never none, so that quitting, which waits for the worker, is never held up for long.
  // Neither needs a privilege, and on Linux both are the calling thread's own. Where either
  // fails the thread stays as it was: only time is lost.
  const sched_param none{};
  (void)sched_setscheduler(0, SCHED_BATCH, &none);
  constexpr int kBackgroundNice = 10;
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
#endif
}

}  // namespace skyhop
