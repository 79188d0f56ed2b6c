#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace skyhop::testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole content of a file, or an empty string when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Replaces the file's content with bytes.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// The size of a file, or 0 when it does not exist.
std::uintmax_t SizeOf(const std::filesystem::path& file);
// Sets or clears the immutable flag of a file or folder (what `chattr +i` does), which stops
// even a privileged user from writing; false where the user or the file system cannot.
bool SetImmutable(const std::filesystem::path& path, bool immutable);

}  // namespace skyhop::testing_support
