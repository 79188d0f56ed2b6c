#pragma once

namespace skyhop {

class Engine;

// The click a view's buttons make, when the services (and their sound) are there.
void PlayButtonClick(Engine& engine);

}  // namespace skyhop
