#include "engine/text/TextSystem.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace skyhop {

TextSystem::TextSystem()
    : fonts_(std::make_unique<FontLibrary>()), glyphs_(std::make_unique<GlyphAtlas>()) {}

TextSystem::~TextSystem() = default;

}  // namespace skyhop
