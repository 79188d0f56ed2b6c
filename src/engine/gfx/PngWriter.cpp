#include "engine/gfx/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC  // private copy: no clash with another user of the library
#include <system_error>

#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/gfx/FrameImage.h"

namespace skyhop {

bool PngWriter::Write(const FrameImage& image, const std::filesystem::path& file) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    LogError("no screenshot written to " + file.string() + ": nothing has been drawn yet");
    return false;
  }
  if (file.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
  }
  if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(),
                     image.width * 4) == 0) {
    LogError("cannot write the screenshot " + file.string() +
             ": check that the folder exists and is writable");
    return false;
  }
  return true;
}

}  // namespace skyhop
