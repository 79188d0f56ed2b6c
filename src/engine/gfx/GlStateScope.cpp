#include "engine/gfx/GlStateScope.h"

#include <cstddef>

#include "engine/gfx/GlApi.h"

namespace skyhop {

namespace {

void Set(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace

GlStateScope::GlStateScope() {
  glGetIntegerv(GL_VIEWPORT, viewport_.data());
  glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
  for (int unit = 0; unit < kTextureUnits; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures_[static_cast<std::size_t>(unit)]);
  }
  glActiveTexture(static_cast<GLenum>(activeTexture_));
  depthTest_ = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  blend_ = glIsEnabled(GL_BLEND) == GL_TRUE;
  cullFace_ = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  scissorTest_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  desktop_ = GlIsDesktop();
  if (desktop_) {
    srgbWrites_ = glIsEnabled(GL_FRAMEBUFFER_SRGB) == GL_TRUE;
  }
}

GlStateScope::~GlStateScope() {
  for (int unit = 0; unit < kTextureUnits; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textures_[static_cast<std::size_t>(unit)]));
  }
  glActiveTexture(static_cast<GLenum>(activeTexture_));
  glBindVertexArray(static_cast<GLuint>(vertexArray_));
  glUseProgram(static_cast<GLuint>(program_));
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  // Not read back but put to GL's own defaults: a browser's GL answers these two only once its
  // GPU process has caught up with everything drawn so far, which held each frame that long.
  glClearColor(0.0F, 0.0F, 0.0F, 0.0F);
  glDepthMask(GL_TRUE);
  GlDepthRange(0.0F, 1.0F);
  Set(GL_DEPTH_TEST, depthTest_);
  Set(GL_BLEND, blend_);
  Set(GL_CULL_FACE, cullFace_);
  Set(GL_SCISSOR_TEST, scissorTest_);
  if (desktop_) {
    Set(GL_FRAMEBUFFER_SRGB, srgbWrites_);
  }
}

}  // namespace skyhop
