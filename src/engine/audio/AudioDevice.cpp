#include "engine/audio/AudioDevice.h"

namespace skyhop {

AudioDevice::AudioDevice(bool silent) : silent_(silent) {}
AudioDevice::~AudioDevice() = default;

}  // namespace skyhop
