#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace skyhop {

class Engine;
struct Mesh;

// The sky of the character showcases (home and the carousel), also behind the loading bar.
void AddShowcaseSky(Engine& engine);

// The showcase sky, the sun and the main camera, which stands at `cameraPosition` and looks at
// `cameraTarget`.
void AddShowcaseSetting(Engine& engine, glm::vec3 cameraPosition, glm::vec3 cameraTarget);

// The far hills and the clouds around the showcase stage; they go in after its nearer pieces.
void AddShowcaseLandscape(Engine& engine);

// A piece of the showcase stage: `mesh` under an object of its own, in a plain material.
void AddStageMesh(Engine& engine, const char* name, std::shared_ptr<const Mesh> mesh,
                  bool lit = true);

}  // namespace skyhop
