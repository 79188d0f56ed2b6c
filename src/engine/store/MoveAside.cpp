#include "engine/store/MoveAside.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string>

namespace skyhop {

namespace {

constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

std::string LocalTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  const std::size_t size = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return std::string(text.data(), size);
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// A name that neither the database nor any companion would overwrite.
std::filesystem::path FreeName(const std::filesystem::path& file) {
  const std::string stem = ".damaged-" + LocalTimestamp();
  for (int attempt = 1;; ++attempt) {
    const std::string suffix = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
    const std::filesystem::path target = WithSuffix(file, suffix);
    bool taken = Exists(target);
    for (const char* companion : kCompanions) {
      taken = taken || Exists(WithSuffix(target, companion));
    }
    if (!taken) {
      return target;
    }
  }
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error) {
  error.clear();
  const std::filesystem::path target = FreeName(file);
  std::filesystem::rename(file, target, error);
  if (error) {
    return {};
  }
  // A log left beside a new database would be replayed into it, so the companions go too.
  for (const char* companion : kCompanions) {
    const std::filesystem::path from = WithSuffix(file, companion);
    if (Exists(from)) {
      std::filesystem::rename(from, WithSuffix(target, companion), error);
      if (error) {
        return {};
      }
    }
  }
  return target;
}

}  // namespace skyhop
