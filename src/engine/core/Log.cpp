#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace skyhop {

namespace {
void WriteLine(std::string_view message) {
  std::string line = "skyhop: ";
  line.append(message);
  line.push_back('\n');
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}
}  // namespace

void LogError(std::string_view message) {
  WriteLine(message);
}

void LogInfo(std::string_view message) {
  WriteLine(message);
}

}  // namespace skyhop
