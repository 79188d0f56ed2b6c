#include "engine/video/VideoRenderer.h"

#include <array>
#include <type_traits>

#include "engine/gfx/GlApi.h"
#include "engine/gfx/GlStateScope.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/video/Letterbox.h"
#include "engine/video/VideoFrame.h"

namespace skyhop {

static_assert(std::is_same_v<GLuint, unsigned int>, "the header keeps GL names as unsigned int");

namespace {

// Bodies only: ShaderProgram puts the version line in front.
constexpr const char* kVertexShader = R"(
out vec2 pictureUv;
void main() {
  // Four corners of the viewport as a triangle strip, made from the vertex number alone.
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  // Row 0 of the picture is its top row.
  pictureUv = vec2(corner.x, 1.0 - corner.y);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
in vec2 pictureUv;
out vec4 fragColor;
uniform sampler2D lumaPlane;
uniform sampler2D blueDifferencePlane;
uniform sampler2D redDifferencePlane;
void main() {
  // BT.601 in video range: luma 16-235, colour differences 16-240 around 128.
  float y = (texture(lumaPlane, pictureUv).r - 16.0 / 255.0) * (255.0 / 219.0);
  float cb = (texture(blueDifferencePlane, pictureUv).r - 128.0 / 255.0) * (255.0 / 224.0);
  float cr = (texture(redDifferencePlane, pictureUv).r - 128.0 / 255.0) * (255.0 / 224.0);
  vec3 rgb = vec3(y + 1.402 * cr, y - 0.344136 * cb - 0.714136 * cr, y + 1.772 * cb);
  fragColor = vec4(clamp(rgb, 0.0, 1.0), 1.0);
}
)";

constexpr std::array<const char*, 3> kSamplerNames = {"lumaPlane", "blueDifferencePlane",
                                                      "redDifferencePlane"};

}  // namespace

VideoRenderer::VideoRenderer()
    : program_(ShaderProgram::Create("video", kVertexShader, kFragmentShader)) {
  if (program_ == nullptr) {
    return;
  }
  GLint previousProgram = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
  program_->Use();
  for (int unit = 0; unit < 3; ++unit) {
    glUniform1i(program_->Uniform(kSamplerNames[static_cast<std::size_t>(unit)]), unit);
  }
  glUseProgram(static_cast<GLuint>(previousProgram));
  // A core context draws nothing without a vertex array, even one with no attributes.
  glGenVertexArrays(1, &vertexArray_);
  GLint previousTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
  for (PlaneTexture& plane : planes_) {
    glGenTextures(1, &plane.texture);
    glBindTexture(GL_TEXTURE_2D, plane.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
}

VideoRenderer::~VideoRenderer() {
  if (program_ != nullptr) {
    program_->LeaveToContext();  // as the textures: the context may already be gone
  }
}

void VideoRenderer::Upload(const VideoFrame& frame) {
  if (!IsUsable()) {
    return;
  }
  const std::array<const VideoPlane*, 3> sources = {&frame.luma, &frame.blueDifference,
                                                    &frame.redDifference};
  GLint previousTexture = 0;
  GLint previousAlignment = 4;
  GLint previousUnpackBuffer = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
  glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &previousUnpackBuffer);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // plane rows are packed, any width
  for (std::size_t i = 0; i < planes_.size(); ++i) {
    const VideoPlane& source = *sources[i];
    PlaneTexture& plane = planes_[i];
    if (source.width <= 0 || source.height <= 0 ||
        source.samples.size() < static_cast<std::size_t>(source.width) * source.height) {
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, plane.texture);
    if (plane.width != source.width || plane.height != source.height) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, source.width, source.height, 0, GL_RED,
                   GL_UNSIGNED_BYTE, source.samples.data());
      plane.width = source.width;
      plane.height = source.height;
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width, source.height, GL_RED, GL_UNSIGNED_BYTE,
                      source.samples.data());
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, static_cast<GLuint>(previousUnpackBuffer));
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
  uploaded_ = planes_[0].width > 0 && planes_[1].width > 0 && planes_[2].width > 0;
}

void VideoRenderer::Draw(int width, int height, double pictureAspect) {
  if (!IsUsable() || !uploaded_) {
    return;
  }
  const GlStateScope saved;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  if (GlIsDesktop()) {
    glDisable(GL_FRAMEBUFFER_SRGB);  // the picture's values are already display-encoded
  }
  glViewport(0, 0, width, height);
  glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
  glClear(GL_COLOR_BUFFER_BIT);

  const PixelRect picture = FitLetterbox(width, height, pictureAspect);
  glViewport(picture.x, picture.y, picture.width, picture.height);
  program_->Use();
  glBindVertexArray(vertexArray_);
  for (std::size_t unit = 0; unit < planes_.size(); ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, planes_[unit].texture);
  }
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void VideoRenderer::Release() {
  for (PlaneTexture& plane : planes_) {
    if (plane.texture != 0) {
      glDeleteTextures(1, &plane.texture);
    }
    plane = PlaneTexture{};
  }
  if (vertexArray_ != 0) {
    glDeleteVertexArrays(1, &vertexArray_);
    vertexArray_ = 0;
  }
  program_.reset();
  uploaded_ = false;
}

}  // namespace skyhop
