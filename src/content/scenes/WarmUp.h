#pragma once

namespace skyhop {

class Engine;

// Adds to the scene being built an object that prepares, `glyphsPerFrame` at a time, the glyphs
// every screen of the game and the finish sign write with, so that no later screen spends its
// first frame on them. A headless game, which shows no frame, gets none.
void AddWarmUp(Engine& engine, int glyphsPerFrame);

}  // namespace skyhop
