// A save file of any bytes: the store opens it, or moves it aside and starts empty; either way
// it can then be written and read back, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    // Memory-backed where there is one: every run syncs the file, which a disk makes slow.
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::filesystem::path path = base / ("skyhop-store-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::atexit([] { std::filesystem::remove_all(Folder()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = Folder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::ofstream file(folder / skyhop::KeyValueStore::kFileName, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const skyhop::LogSink quiet;  // a damaged file logs a line each run; a million are noise
  skyhop::KeyValueStore store(folder);
  store.SetInt("fuzz.bank", 7);
  store.Save();
  if (store.GetInt("fuzz.bank") != 7) {
    std::abort();
  }
  store.Checkpoint();
  return 0;
}
