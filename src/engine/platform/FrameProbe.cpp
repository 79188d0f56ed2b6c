#include "engine/platform/FrameProbe.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <unistd.h>

// clang-format off
EM_JS(void, skyhop_frame_probe,
      (const double* phases, int count, int work, const char* scene, const void* top), {
  var probe = typeof window !== 'undefined' ? window['__skyhopProbe'] : undefined;
  if (probe) {
    probe(HEAPF64, phases >> 3, count, work, scene ? UTF8ToString(scene) : null, top >>> 0);
  }
});
// clang-format on
#endif

namespace skyhop {

void FrameProbe::Report(const FramePhases& phases, const FrameWorkLog& workLog,
                        const std::string& scene) {
  const bool changed = !reported_ || scene != lastScene_;
  if (changed) {
    lastScene_ = scene;
    reported_ = true;
  }
#ifdef __EMSCRIPTEN__
  int work = 0;
  for (std::size_t w = 0; w < static_cast<std::size_t>(HeavyWork::Count); ++w) {
    if (workLog.Has(static_cast<HeavyWork>(w))) {
      work |= 1 << w;
    }
  }
  skyhop_frame_probe(phases.All().data(), static_cast<int>(FramePhases::kCount), work,
                     changed ? lastScene_.c_str() : nullptr, sbrk(0));
#else
  (void)phases;
  (void)workLog;
#endif
}

}  // namespace skyhop
