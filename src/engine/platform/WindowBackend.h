#pragma once

#include <memory>

#include "engine/core/Backend.h"

namespace skyhop {

struct EngineConfig;

// The windowed backend (SDL2 window, OpenGL 3.3 core). Null, after one error line, when no
// window can be opened.
std::unique_ptr<Backend> CreateWindowBackend(const EngineConfig& config);

}  // namespace skyhop
