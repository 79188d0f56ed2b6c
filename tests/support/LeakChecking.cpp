#include "support/LeakChecking.h"

#include <initializer_list>

#include <dlfcn.h>

// Read by the leak checker of the sanitizer build (an ordinary, unused function otherwise):
// the session bus library keeps one connection buffer until exit by design.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT: name fixed by the sanitizer
  return "leak:libdbus-1.so\n";
}

namespace skyhop::testing_support {

void PinSoftwareGlDriver() {
  for (const char* path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                           "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
                           "/usr/lib64/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"}) {
    // Deliberately never closed: RTLD_NODELETE is the point.
    if (dlopen(path, RTLD_LAZY | RTLD_NODELETE) != nullptr) {
      return;
    }
  }
}

}  // namespace skyhop::testing_support
