#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace skyhop {

// The heavy pieces of work a frame can carry, so a slow frame can say what ran in it.
enum class HeavyWork : std::size_t {
  SceneBuild,
  StoreCheckpoint,
  StoreCommit,
  Synthesis,
  ReleaseDestroyed,
  ProgramBuild,  // a GPU program built on its first use
  GlyphRaster,   // new glyphs drawn into the atlas
  Count
};

// This frame's log of the heavy work that ran in it: marked by whoever does the work (the
// engine's frame function, the audio that synthesises a clip), read and cleared by the frame
// loop. A flag each, so marking is free.
class FrameWorkLog {
 public:
  void Mark(HeavyWork work) { marked_[static_cast<std::size_t>(work)] = true; }
  [[nodiscard]] bool Has(HeavyWork work) const { return marked_[static_cast<std::size_t>(work)]; }
  void Clear() { marked_.fill(false); }

  // The label written for `work`.
  static constexpr std::string_view Name(HeavyWork work) {
    constexpr std::array<std::string_view, static_cast<std::size_t>(HeavyWork::Count)> kNames{
        "scene build",
        "store checkpoint",
        "store commit",
        "synthesis",
        "release of destroyed objects",
        "program build",
        "glyph raster"};
    return kNames[static_cast<std::size_t>(work)];
  }

 private:
  std::array<bool, static_cast<std::size_t>(HeavyWork::Count)> marked_{};
};

}  // namespace skyhop
