#pragma once

#include <string>

namespace skyhop {

// The UI's three shader programs, sharing one vertex shader: flat quads, rounded shapes, and
// textured quads (glyph distance fields and sprites); all do radial fills. Bodies only:
// ShaderProgram puts the version line in front.
enum class UiShaderKind { Flat, Shapes, Textured };

struct UiShaders {
  [[nodiscard]] static std::string Vertex();
  [[nodiscard]] static std::string Fragment(UiShaderKind kind);
};

}  // namespace skyhop
