#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace skyhop {

SharedLibrary::SharedLibrary(const char* soname, const char* package)
    : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) {
    const char* text = dlerror();
    why_ = text != nullptr ? text : std::string(soname) + " could not be opened";
    if (package != nullptr) {
      LogError("cannot load " + std::string(soname) + " (" + why_ + "); install the package " +
               package);
    }
  } else {
    why_ = std::string(soname) + " lacks a function the game calls";
  }
}

void* SharedLibrary::Symbol(const char* name) const {
  return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

}  // namespace skyhop
