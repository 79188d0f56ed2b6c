#pragma once

#include <string>

namespace skyhop {

// A shared library opened at run time rather than by the loader, for one the game can start
// without: a headless run then never maps it, nor what it pulls in. Opened in the constructor,
// kept open for the process (the functions found in it are held in statics).
class SharedLibrary {
 public:
  // With a `package`, a library that cannot be opened is said in one line naming the package
  // to install; without, the caller reports the failure its first call gives.
  explicit SharedLibrary(const char* soname, const char* package = nullptr);
  ~SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The function of that name, or null when the library or the function is missing.
  template <typename Function>
  [[nodiscard]] Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Symbol(name));
  }
  // Why Find comes back empty, in words for an error line.
  [[nodiscard]] const char* Why() const { return why_.c_str(); }

 private:
  [[nodiscard]] void* Symbol(const char* name) const;

  void* handle_ = nullptr;  // not closed: code may still run in it at exit
  std::string why_;
};

}  // namespace skyhop
