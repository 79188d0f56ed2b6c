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
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
out vec2 vSweep;
out vec4 vShape;
out vec4 vFill;
out vec4 vColor;
flat out float vMode;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vLocal = aLocal;
  vSweep = aSweep;
  vShape = aShape;
  vFill = aFill;
  vColor = aColor;
  vMode = aMode;
}
)";

// Branch-free: software rasterisers run both sides of every branch anyway, so each kind of
// quad gets the shader that does only its own work (texture reads cost the most).
constexpr const char* kFragmentBody = R"(
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec2 vLocal;
in vec2 vSweep;
in vec4 vShape;
in vec4 vFill;
in vec4 vColor;
flat in float vMode;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
#if KIND == 1
  vec4 texel = textureLod(uTexture, vUv, 0.0);
  float isSprite = step(2.5, vMode);
  float coverage = mix(smoothstep(vShape.x - vShape.y, vShape.x + vShape.y, texel.r), 1.0,
                       isSprite);
  color *= mix(vec4(1.0), texel, isSprite);
#else
  // A flat quad (mode 0) covers all of itself; a rounded box only what is inside its outline.
  vec2 q = abs(vLocal) - vShape.xy + vShape.z;
  float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  float coverage = mix(1.0, clamp(0.5 - outside, 0.0, 1.0), step(0.5, vMode));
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
