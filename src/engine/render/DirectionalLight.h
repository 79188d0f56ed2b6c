#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace skyhop {

// The scene's sun: light arriving along its object's forward axis, plus the ambient light of
// a hemisphere (skyAmbient from above fading to groundAmbient from below) that keeps shaded
// sides coloured rather than black. The first active one lights the scene.
class DirectionalLight final : public Cloneable<DirectionalLight> {
 public:
  // The defaults keep a face turned to the sun at about its own colour and a face turned away
  // at about 60 %: bright flat art stays bright without washing out.
  Color color{1.0F, 0.96F, 0.9F, 1.0F};
  float intensity = 0.45F;
  Color skyAmbient{0.7F, 0.72F, 0.8F, 1.0F};
  Color groundAmbient{0.46F, 0.44F, 0.46F, 1.0F};

 protected:
  // Registers with the render system while active and enabled.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace skyhop
