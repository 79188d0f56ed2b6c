// Leaks of other people's code that LeakSanitizer would report in the GL tests.

extern "C" {
// Read by LeakSanitizer at start-up (ASan presets only; ignored otherwise). SDL 2.26 asks D-Bus
// for the session bus when it starts and never frees D-Bus' error when there is none (as in
// CI containers).
const char* __lsan_default_suppressions();
const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
}
