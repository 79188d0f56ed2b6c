#pragma once

namespace skyhop {

class SceneManager;

// The game's scene list, in order: Intro, Home, Ingame, Character, Loading.
void RegisterScenes(SceneManager& scenes);

}  // namespace skyhop
