#pragma once

#include <string_view>

// Shader bodies of the scene passes, in the subset of GLSL shared by 3.30 and ES 3.00 (the
// #version line comes from ShaderProgram). Light and fog are per vertex: the art is
// flat-coloured and low-poly, and pixels are what a software rasteriser pays for most.
namespace skyhop::scene_shaders {

inline constexpr std::string_view kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aFlags;

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogTop;
uniform vec3 uFogBottom;
uniform vec2 uFogRange;
// A veil over the whole scene (a dim under the UI), premultiplied: mixing it in per vertex is
// the same as laying it over every pixel afterwards, as the mix is linear in the colour. Under
// a veil, colours lit past white are first clipped there, as the framebuffer would clip them.
uniform vec4 uVeil;

out vec4 vColor;
out vec2 vUv;
// Disc shaping: how sharply alpha falls towards the rim (x), and 1 for no shaping (y).
flat out vec2 vShape;
flat out float vAdditive;
// 1 for glyphs: coverage comes from the distance field instead of the disc.
flat out float vGlyph;

void main() {
  vec4 clip = uViewProjection * vec4(aPosition, 1.0);
  gl_Position = clip;
  vec3 color = aColor.rgb;
  if (aFlags.x > 0.5) {
    vec3 n = normalize(aNormal.xyz);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    color *= ambient + uLightColor * max(dot(n, uToLight), 0.0);
  }
  // Fog is linear in depth, so working it out per vertex costs nothing per pixel. Its colour is
  // the sky behind the vertex, so far things melt into the gradient.
  float depth = dot(aPosition - uCameraPosition, uCameraForward);
  float fog = clamp((depth - uFogRange.x) * uFogRange.y, 0.0, 1.0) * (aFlags.w / 255.0);
  float height = clamp(clip.y / max(clip.w, 1e-4) * 0.5 + 0.5, 0.0, 1.0);
  bool additive = aFlags.z > 0.5;
  color = additive ? color * (1.0 - fog) : mix(color, mix(uFogBottom, uFogTop, height), fog);
  // What an added light gives shows through the veil dimmed; it has no cover to hide behind.
  vec3 clipped = additive ? color : min(color, vec3(1.0));
  color = mix(color, clipped, step(1e-4, uVeil.a)) * (1.0 - uVeil.a) +
          (additive ? vec3(0.0) : uVeil.rgb);
  vColor = vec4(color, aColor.a);
  vUv = aUv;
  // Forms (see SurfaceForm): blob shadow, glow and dot differ only in where the rim starts.
  float form = aFlags.y;
  vShape = form < 0.5 ? vec2(1.0, 1.0)
         : form < 1.5 ? vec2(1.0 / 0.7, 0.0)
         : form < 2.5 ? vec2(1.0, 0.0)
         : form < 3.5 ? vec2(1.0 / 0.18, 0.0)
                      : vec2(1.0, 1.0);
  vAdditive = additive ? 1.0 : 0.0;
  vGlyph = form > 3.5 && form < 4.5 ? 1.0 : 0.0;
}
)";

// The opaque pass: everything was worked out per vertex.
inline constexpr std::string_view kOpaqueFragment = R"(
in vec4 vColor;

layout(location = 0) out vec4 outColor;

void main() {
  outColor = vec4(vColor.rgb, 1.0);
}
)";

// The blended pass: premultiplied output, so additive pieces (alpha 0) and alpha-blended ones
// share one blend state and one draw. World text is in the same draw: the glyph atlas holds
// distance fields (0.5 on the outline), so the edge is smoothed over about one screen pixel at
// any distance. Every blended pixel pays for the atlas lookup; a program of its own for text
// would cost a long frame to build the first time a sign appears. No branches: a software
// rasteriser runs every side of one.
inline constexpr std::string_view kBlendedFragment = R"(
in vec4 vColor;
in vec2 vUv;
flat in vec2 vShape;
flat in float vAdditive;
flat in float vGlyph;

uniform sampler2D uGlyphs;

layout(location = 0) out vec4 outColor;

void main() {
  float rim = clamp((1.0 - length(vUv * 2.0 - 1.0)) * vShape.x, 0.0, 1.0);
  float disc = max(rim * rim * (3.0 - 2.0 * rim), vShape.y);
  float field = texture(uGlyphs, vUv).r;
  float edge = max(fwidth(field) * 0.5, 1e-3);
  float glyph = smoothstep(0.5 - edge, 0.5 + edge, field);
  float alpha = vColor.a * mix(disc, glyph, vGlyph);
  outColor = vec4(vColor.rgb * alpha, alpha * (1.0 - vAdditive));
}
)";

inline constexpr std::string_view kSkyVertex = R"(
uniform vec3 uTop;
uniform vec3 uBottom;

SCREEN_LINEAR out vec3 vColor;

// A strip of four corners over the whole screen; the gradient is the interpolated colour.
void main() {
  vec2 corner = vec2((gl_VertexID & 1) == 1 ? 1.0 : -1.0, gl_VertexID >= 2 ? 1.0 : -1.0);
  vColor = gl_VertexID >= 2 ? uTop : uBottom;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr std::string_view kSkyFragment = R"(
SCREEN_LINEAR in vec3 vColor;

layout(location = 0) out vec4 outColor;

void main() {
  outColor = vec4(vColor, 1.0);
}
)";

}  // namespace skyhop::scene_shaders
