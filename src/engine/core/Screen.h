#pragma once

namespace skyhop {

// Window or framebuffer size in pixels.
struct Screen {
  int width = 540;
  int height = 960;
};

}  // namespace skyhop
