#include "engine/video/VideoSystem.h"

namespace skyhop {

VideoSystem::VideoSystem(Engine& engine) : engine_(engine) {}
VideoSystem::~VideoSystem() = default;
void VideoSystem::Draw(int /*width*/, int /*height*/) {}

}  // namespace skyhop
