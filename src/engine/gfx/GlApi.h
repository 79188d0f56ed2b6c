#pragma once

// The OpenGL entry points. The desktop loads them through libepoxy; in the browser WebGL2 is
// OpenGL ES 3.0, whose header declares them outright.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// Named only where the context is desktop OpenGL; the value is OpenGL's.
#ifndef GL_FRAMEBUFFER_SRGB
#define GL_FRAMEBUFFER_SRGB 0x8DB9
#endif
#else
#include <epoxy/gl.h>
#endif

#include <string_view>

namespace skyhop {

// Whether the context is desktop OpenGL rather than OpenGL ES (or WebGL).
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

// The context's version as ten times major plus minor (33 for 3.3).
inline int GlVersion() {
#ifdef __EMSCRIPTEN__
  return 30;  // WebGL2
#else
  return epoxy_gl_version();
#endif
}

// Sets the window depths that the near and far planes map to.
inline void GlDepthRange(float nearDepth, float farDepth) {
#ifdef __EMSCRIPTEN__
  glDepthRangef(nearDepth, farDepth);
#else
  // OpenGL ES has only the float form, desktop OpenGL before 4.1 only the double one.
  if (GlIsDesktop()) {
    glDepthRange(nearDepth, farDepth);
  } else {
    glDepthRangef(nearDepth, farDepth);
  }
#endif
}

// Whether the context draws on the CPU (Mesa's rasterisers), where every pixel written costs
// full fill time: extra samples, and clears, are not free there.
inline bool GlIsSoftwareRasterizer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name != nullptr ? name : "";
  return renderer.find("llvmpipe") != std::string_view::npos ||
         renderer.find("softpipe") != std::string_view::npos ||
         renderer.find("swrast") != std::string_view::npos;
}

}  // namespace skyhop
