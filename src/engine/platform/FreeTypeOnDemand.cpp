// The FreeType calls the fonts make, each opening FreeType on its first use: with it come the
// PNG, zlib and Brotli libraries, and a run that draws no text (a headless one) needs none of
// them. A new FreeType call needs its line here.
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/ForwardOnDemand.h"
#include "engine/core/SharedLibrary.h"

namespace {

const skyhop::SharedLibrary& FreeType() {
  static const skyhop::SharedLibrary library("libfreetype.so.6", "libfreetype6");
  return library;
}

// What a call gives when FreeType is missing: the font then reports that it did not start.
constexpr FT_Error kMissing = FT_Err_Cannot_Open_Resource;

}  // namespace

SKYHOP_FORWARD(FreeType(), FT_Error, FT_Init_FreeType, kMissing, (FT_Library * library), (library))
SKYHOP_FORWARD(FreeType(), FT_Error, FT_Done_FreeType, kMissing, (FT_Library library), (library))
SKYHOP_FORWARD(FreeType(), FT_Error, FT_New_Face, kMissing,
               (FT_Library library, const char* path, FT_Long index, FT_Face* face),
               (library, path, index, face))
SKYHOP_FORWARD(FreeType(), FT_Error, FT_Done_Face, kMissing, (FT_Face face), (face))
SKYHOP_FORWARD(FreeType(), FT_Error, FT_Set_Pixel_Sizes, kMissing,
               (FT_Face face, FT_UInt width, FT_UInt height), (face, width, height))
SKYHOP_FORWARD(FreeType(), FT_UInt, FT_Get_Char_Index, 0, (FT_Face face, FT_ULong code),
               (face, code))
SKYHOP_FORWARD(FreeType(), FT_Error, FT_Load_Glyph, kMissing,
               (FT_Face face, FT_UInt glyph, FT_Int32 flags), (face, glyph, flags))
SKYHOP_FORWARD(FreeType(), FT_Error, FT_Render_Glyph, kMissing,
               (FT_GlyphSlot slot, FT_Render_Mode mode), (slot, mode))
SKYHOP_FORWARD(FreeType(), FT_Error, FT_Get_Advance, kMissing,
               (FT_Face face, FT_UInt glyph, FT_Int32 flags, FT_Fixed* advance),
               (face, glyph, flags, advance))
SKYHOP_FORWARD(FreeType(), FT_Error, FT_Get_Kerning, kMissing,
               (FT_Face face, FT_UInt left, FT_UInt right, FT_UInt mode, FT_Vector* kerning),
               (face, left, right, mode, kerning))
