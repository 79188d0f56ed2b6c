#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/FontLibrary.h"

namespace skyhop {

// Does ahead of time, a little each frame, what a later scene would otherwise do in the one
// frame that first shows it: the distance fields of the glyphs its texts will need. Meant for
// scenes whose frames have time to spare (the loading bar); a glyph already there costs
// nothing.
class GlyphWarmUp final : public Cloneable<GlyphWarmUp> {
 public:
  // Characters to rasterise in one font.
  struct Glyphs {
    UiFont font = UiFont::Bold;
    std::u32string characters;
  };
  // In order: the ones needed soonest first.
  std::vector<Glyphs> listGlyphs;
  // New glyphs rasterised per frame, at most.
  int glyphsPerFrame = 2;

  // True once every glyph of the list is in the atlas.
  [[nodiscard]] bool IsDone() const { return list_ >= listGlyphs.size(); }

 protected:
  void Update() override;

 private:
  std::size_t list_ = 0;  // where the next frame goes on: the entry and the character in it
  std::size_t character_ = 0;
};

}  // namespace skyhop
