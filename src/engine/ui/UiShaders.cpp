#include "engine/ui/UiShaders.h"

namespace skyhop {

namespace {
// Attribute locations match the painter's vertex layout (UiVertex).
constexpr const char* kVertexBody = R"(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aSweep;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aMode;
layout(location = 8) in vec4 aOutline;
uniform vec2 uScreen;
SCREEN_LINEAR out vec2 vUv;
SCREEN_LINEAR out vec2 vLocal;
SCREEN_LINEAR out vec2 vSweep;
SCREEN_LINEAR out vec4 vShape;
SCREEN_LINEAR out vec4 vFill;
SCREEN_LINEAR out vec4 vColor;
flat out float vMode;
flat out vec4 vOutline;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vLocal = aLocal;
  vSweep = aSweep;
  vShape = aShape;
  vFill = aFill;
  vColor = aColor;
  vMode = aMode;
  vOutline = aOutline;
}
)";

// Branch-free: software rasterisers run both sides of every branch anyway, so each kind of
// quad gets the shader that does only its own work (texture reads cost the most).
constexpr const char* kFragmentBody = R"(
precision highp float;
uniform sampler2D uTexture;
SCREEN_LINEAR in vec2 vUv;
SCREEN_LINEAR in vec2 vLocal;
SCREEN_LINEAR in vec2 vSweep;
SCREEN_LINEAR in vec4 vShape;
SCREEN_LINEAR in vec4 vFill;
SCREEN_LINEAR in vec4 vColor;
flat in float vMode;
flat in vec4 vOutline;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
#if KIND == 1
  vec4 texel = textureLod(uTexture, vUv, 0.0);
  float isSprite = step(2.5, vMode);
  color *= mix(vec4(1.0), texel, isSprite);
  // A glyph's letter over its outline (clear when it has none), as two layers would blend.
  float letter = color.a * mix(smoothstep(vShape.x - vShape.y, vShape.x + vShape.y, texel.r), 1.0,
                               isSprite);
  float rim = vOutline.a * smoothstep(vShape.z - vShape.y, vShape.z + vShape.y, texel.r) *
              (1.0 - letter) * (1.0 - isSprite);
  float cover = letter + rim;
  color = vec4((color.rgb * letter + vOutline.rgb * rim) / max(cover, 1e-6), cover);
  float coverage = 1.0;
#else
  // A flat quad (mode 0) covers all of itself; a rounded box only what is inside its outline.
  vec2 q = abs(vLocal) - vShape.xy + vShape.z;
  float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  float coverage = mix(1.0, clamp(0.5 - outside, 0.0, 1.0), step(0.5, vMode));
  // A band (vShape.w pixels wide, when above 0) keeps only the rim inside the outline.
  coverage *= mix(1.0, clamp(outside + vShape.w + 0.5, 0.0, 1.0), step(0.001, vShape.w));
#endif
  // Radial fill: inside the sweep from +x towards +y up to the end direction vFill.xy.
  float ahead = step(0.0, vSweep.y);
  float before = step(vFill.x * vSweep.y - vFill.y * vSweep.x, 0.0);
  float swept = mix(ahead * before, max(ahead, before), vFill.z);
  coverage *= mix(1.0, swept, vFill.w);
  fragColor = vec4(color.rgb, color.a * coverage);
}
)";
}  // namespace

std::string UiShaders::Vertex() {
  return kVertexBody;
}

std::string UiShaders::Fragment(UiShaderKind kind) {
  const std::string kindLine = "#define KIND " + std::to_string(static_cast<int>(kind)) + "\n";
  return kindLine + kFragmentBody;
}

}  // namespace skyhop
