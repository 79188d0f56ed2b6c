#pragma once

#include <cstdint>

#include "engine/gfx/GlApi.h"

namespace skyhop {

// A glyph atlas's texture, one byte of coverage a texel in rows packed tight, as the world's
// text and the UI both draw it. Leaves `texture` bound.
void UploadGlyphTexture(GLuint texture, int width, int height, const std::uint8_t* texels);
// The same with every texel empty: what an atlas shows before its first glyph.
void UploadBlankGlyphTexture(GLuint texture, int width, int height);

}  // namespace skyhop
