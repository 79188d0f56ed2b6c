#pragma once

#include <string>

namespace skyhop {

// The UI's three shader programs, sharing one vertex shader: shapes (rounded quads, and flat ones
// with a radial fill) and textured quads (glyph distance fields and sprites), which both do
// radial fills, and flat quads without one. The full-screen dims are flat: at a phone's pixels on
// a software rasteriser the operations a pixel they save are worth the program's few
// milliseconds at start-up. Bodies only: ShaderProgram puts the version line in front.
enum class UiShaderKind { Shapes, Textured, Flat };

struct UiShaders {
  [[nodiscard]] static std::string Vertex();
  [[nodiscard]] static std::string Fragment(UiShaderKind kind);
};

}  // namespace skyhop
