#pragma once

#include <string>

namespace skyhop {

// The UI's two shader programs, sharing one vertex shader: shapes (flat quads and rounded ones)
// and textured quads (glyph distance fields and sprites); both do radial fills. Flat quads have
// no program of their own: one program fewer to compile is worth more at start-up than the
// few operations a pixel they save. Bodies only: ShaderProgram puts the version line in front.
enum class UiShaderKind { Shapes, Textured };

struct UiShaders {
  [[nodiscard]] static std::string Vertex();
  [[nodiscard]] static std::string Fragment(UiShaderKind kind);
};

}  // namespace skyhop
