#pragma once

#include <string>

namespace skyhop {

// Which GLSL the UI shader is compiled as: desktop GL 3.3 core or OpenGL ES 3.0 (phones).
enum class ShaderDialect { Desktop330, Es300 };

// The UI's three shader programs, sharing one vertex shader: flat quads, rounded shapes, and
// textured quads (glyph distance fields and sprites); all do radial fills. The same bodies
// compile as both dialects; only the version line differs.
enum class UiShaderKind { Flat, Shapes, Textured };

struct UiShaders {
  [[nodiscard]] static std::string Vertex(ShaderDialect dialect);
  [[nodiscard]] static std::string Fragment(ShaderDialect dialect, UiShaderKind kind);
};

}  // namespace skyhop
