#pragma once

namespace skyhop {

class Engine;

// The first scene: the intro clip full screen, then the first menu scene.
void BuildIntroScene(Engine& engine);

}  // namespace skyhop
