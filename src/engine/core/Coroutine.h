#pragma once

// The coroutine support the routines build on. The browser build's standard library (libc++ 13)
// still keeps it under std::experimental; both spell the same three names here.
#if __has_include(<coroutine>)
#include <coroutine>
namespace skyhop::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace skyhop::coro
#else
#include <experimental/coroutine>
// Clang 14 warns at every coroutine that this spelling goes away in LLVM 15; it is the only one
// this library has, so the warning says nothing here (for the rest of the translation unit).
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace skyhop::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace skyhop::coro
#endif
