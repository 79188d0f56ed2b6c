#include "engine/gfx/GlyphTexture.h"

#include <cstddef>
#include <vector>

namespace skyhop {

void UploadGlyphTexture(GLuint texture, int width, int height, const std::uint8_t* texels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, texels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void UploadBlankGlyphTexture(GLuint texture, int width, int height) {
  const std::vector<std::uint8_t> blank(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  UploadGlyphTexture(texture, width, height, blank.data());
}

}  // namespace skyhop
