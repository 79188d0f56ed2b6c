#pragma once

#include <filesystem>

namespace skyhop {

struct FrameImage;

// Writes frames as PNG files.
class PngWriter {
 public:
  // Writes `image` to `file`, creating its folder; false after one error line.
  static bool Write(const FrameImage& image, const std::filesystem::path& file);
};

}  // namespace skyhop
