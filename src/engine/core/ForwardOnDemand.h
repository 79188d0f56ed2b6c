#pragma once

// Definitions of a C library's functions that find the real ones in a SharedLibrary on their
// first call. `library` is an expression giving the SharedLibrary; `failed` is what the call
// gives when the library or the function is missing (the void form then does nothing).
// NOLINTBEGIN(cppcoreguidelines-macro-usage): one line per function keeps a list reviewable
#define SKYHOP_FORWARD(library, result, name, failed, params, args)  \
  extern "C" result name params {                                    \
    static auto* const real = (library).Find<decltype(name)>(#name); \
    if (real == nullptr) {                                           \
      return failed;                                                 \
    }                                                                \
    return real args;                                                \
  }
#define SKYHOP_FORWARD_VOID(library, name, params, args)             \
  extern "C" void name params {                                      \
    static auto* const real = (library).Find<decltype(name)>(#name); \
    if (real != nullptr) {                                           \
      real args;                                                     \
    }                                                                \
  }
// NOLINTEND(cppcoreguidelines-macro-usage)
