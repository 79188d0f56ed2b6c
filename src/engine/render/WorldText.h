#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/WorldTextLayout.h"

namespace skyhop {

// Text standing in the 3D scene (a sign over the finish, a floating score). It lies in its
// object's xy plane, readable from a camera looking along the object's +z, centred
// vertically on the object; or it turns to face the camera.
class WorldText final : public Cloneable<WorldText> {
 public:
  std::string text;
  Color color;
  // World size of the font: one em (the font's pixel size) is this many units tall.
  float height = 1.0F;
  WorldTextAlign align = WorldTextAlign::Center;
  bool faceCamera = false;
  bool fogged = true;
};

}  // namespace skyhop
