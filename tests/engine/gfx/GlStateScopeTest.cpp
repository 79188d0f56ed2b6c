#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/gfx/GlStateScope.h"
#include "engine/ui/OffscreenGl.h"

namespace skyhop {
namespace {

using testing_ui::OffscreenGl;

GLint Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

GLint TextureOn(int unit) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  return Integer(GL_TEXTURE_BINDING_2D);
}

// Each pass (scene, video, UI) changes what it needs inside a scope; the next pass must find
// the state exactly as it was before.
TEST(GlStateScopeTest, PutsBackEverythingAPassChanged) {
  std::string why;
  const std::unique_ptr<OffscreenGl> gl = OffscreenGl::Open(8, 8, why);
  if (gl == nullptr) {
    GTEST_SKIP() << "no GL to draw with: " << why;
  }
  std::array<GLuint, GlStateScope::kTextureUnits> textures{};
  glGenTextures(static_cast<GLsizei>(textures.size()), textures.data());
  for (int unit = 0; unit < GlStateScope::kTextureUnits; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, textures[static_cast<std::size_t>(unit)]);
  }
  glActiveTexture(GL_TEXTURE1);
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glViewport(1, 2, 3, 4);
  glEnable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);

  {
    const GlStateScope scope;
    for (int unit = 0; unit < GlStateScope::kTextureUnits; ++unit) {
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
      glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindVertexArray(0);
    glViewport(0, 0, 8, 8);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
  }

  EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE1);
  EXPECT_EQ(Integer(GL_VERTEX_ARRAY_BINDING), static_cast<GLint>(vertexArray));
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  EXPECT_EQ(viewport, (std::array<GLint, 4>{1, 2, 3, 4}));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  for (int unit = 0; unit < GlStateScope::kTextureUnits; ++unit) {
    EXPECT_EQ(TextureOn(unit), static_cast<GLint>(textures[static_cast<std::size_t>(unit)]))
        << "texture unit " << unit;
  }
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}

// A browser's GL reads the clear colour and the depth write mask back only after its GPU
// process has drawn everything before: the scope leaves them at GL's defaults, whatever the pass
// or the state before it set, and never reads them.
TEST(GlStateScopeTest, LeavesTheClearColourAndDepthWritesAtGlDefaults) {
  std::string why;
  const std::unique_ptr<OffscreenGl> gl = OffscreenGl::Open(8, 8, why);
  if (gl == nullptr) {
    GTEST_SKIP() << "no GL to draw with: " << why;
  }
  glClearColor(0.25F, 0.5F, 0.75F, 1.0F);
  glDepthMask(GL_FALSE);
  {
    const GlStateScope scope;
    glClearColor(0.5F, 0.5F, 0.5F, 1.0F);
  }
  std::array<GLfloat, 4> clear{};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
  EXPECT_EQ(clear, (std::array<GLfloat, 4>{0.0F, 0.0F, 0.0F, 0.0F}));
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  EXPECT_EQ(depthWrites, GL_TRUE);
}

}  // namespace
}  // namespace skyhop
