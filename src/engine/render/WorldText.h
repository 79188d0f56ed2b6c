#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace skyhop {

// Where each line sits against its object: by its left end, its middle or its right end.
enum class WorldTextAlign { Left, Center, Right };

// Text standing in the 3D scene (a sign over the finish, a floating score). It lies in its
// object's xy plane, readable from a camera looking along the object's +z, centred
// vertically on the object; or it turns to face the camera. Drawn in the bold UI font from
// the distance-field glyph atlas the UI shares (TextSystem), so it stays crisp at any distance.
class WorldText final : public Cloneable<WorldText> {
 public:
  std::string text;
  Color color;
  // World size of the font: one em is this many units tall.
  float height = 1.0F;
  WorldTextAlign align = WorldTextAlign::Center;
  bool faceCamera = false;
  bool fogged = true;

 protected:
  // Registers with the render system while active and enabled.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace skyhop
