#include "engine/audio/OpenAlOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// The browser's OpenAL offers the float formats and the device pause but ships no header naming
// them; the values and signatures are the extensions' own.
#define AL_FORMAT_MONO_FLOAT32 0x10010
#define AL_FORMAT_STEREO_FLOAT32 0x10011
using LPALCDEVICEPAUSESOFT = void (*)(ALCdevice*);
using LPALCDEVICERESUMESOFT = void (*)(ALCdevice*);
#endif
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"

namespace skyhop {

namespace {

// Sends stderr to /dev/null while it lives. Opening a device makes the sound libraries under
// OpenAL (ALSA and friends) print their own errors when there is no sound card; a missing card
// is an ordinary case for us, not news for the player.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) {
      dup2(null, STDERR_FILENO);
    }
    if (null >= 0) {
      close(null);
    }
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

std::int16_t ToInt16(float sample) {
  if (!(sample > -1.0F)) {
    return std::numeric_limits<std::int16_t>::min() + 1;  // NaN lands here too
  }
  return static_cast<std::int16_t>(std::lround(std::min(sample, 1.0F) * 32767.0F));
}

}  // namespace

struct OpenAlOutput::Device {
  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    if (context != nullptr) {
      Bind();
      for (const ALuint source : sources) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
      }
      if (!sources.empty()) {
        alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
      }
      for (const auto& [clip, buffer] : buffers) {
        if (buffer != 0) {
          alDeleteBuffers(1, &buffer);
        }
      }
      if (alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
      }
      alcDestroyContext(context);
    }
    if (device != nullptr) {
      alcCloseDevice(device);
    }
  }

  // OpenAL calls go to the current context; another engine in this process may have its own.
  void Bind() const {
    if (alcGetCurrentContext() != context) {
      alcMakeContextCurrent(context);
    }
  }

  // The clip's buffer on this device, made on first use; 0 when the device refuses it.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = buffers.find(clip); found != buffers.end()) {
      return found->second;
    }
    // Clips that are gone cannot be playing: their buffers can go too.
    for (auto entry = buffers.begin(); entry != buffers.end();) {
      if (entry->first.expired()) {
        if (entry->second != 0) {
          alDeleteBuffers(1, &entry->second);
        }
        entry = buffers.erase(entry);
      } else {
        ++entry;
      }
    }
    ALuint buffer = Upload(*clip);
    buffers.emplace(clip, buffer);
    return buffer;
  }

  ALuint Upload(const AudioClip& clip) const {
    if (clip.IsEmpty()) {
      return 0;
    }
    const bool stereo = clip.Channels() == 2;
    std::vector<std::int16_t> converted;
    const void* data = nullptr;
    std::size_t bytes = 0;
    ALenum format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    if (!clip.IsFloat()) {
      data = clip.Int16Samples().data();
      bytes = clip.Int16Samples().size_bytes();
    } else if (floatFormats) {
      format = stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
      data = clip.FloatSamples().data();
      bytes = clip.FloatSamples().size_bytes();
    } else {
      converted.reserve(clip.FloatSamples().size());
      for (const float sample : clip.FloatSamples()) {
        converted.push_back(ToInt16(sample));
      }
      data = converted.data();
      bytes = converted.size() * sizeof(std::int16_t);
    }
    if (bytes > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max())) {
      return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
      return 0;
    }
    alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    return buffer;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool floatFormats = false;
  // ALC_SOFT_pause_device, where the library offers it; else each sounding voice is paused.
  LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice = nullptr;
  bool devicePaused = false;
  std::vector<ALuint> heldByDevicePause;  // the fallback's voices to let go on
  std::vector<ALuint> sources;
  std::vector<std::shared_ptr<const AudioClip>> attached;  // per voice: keeps its buffer in use
  std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(int voices) {
  // Someone who set the log level wants to see what the library says.
  const bool userAsksForLogs = std::getenv("ALSOFT_LOGLEVEL") != nullptr;
  std::optional<QuietStderr> quiet;
  if (!userAsksForLogs) {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    quiet.emplace();
  }
  auto device = std::make_unique<Device>();
  device->device = alcOpenDevice(nullptr);
  if (device->device == nullptr) {
    return nullptr;
  }
  device->context = alcCreateContext(device->device, nullptr);
  if (device->context == nullptr || alcMakeContextCurrent(device->context) != ALC_TRUE) {
    return nullptr;
  }
  quiet.reset();

  device->floatFormats = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
  if (alcIsExtensionPresent(device->device, "ALC_SOFT_pause_device") == ALC_TRUE) {
    device->pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
        alcGetProcAddress(device->device, "alcDevicePauseSOFT"));
    device->resumeDevice = reinterpret_cast<LPALCDEVICERESUMESOFT>(
        alcGetProcAddress(device->device, "alcDeviceResumeSOFT"));
  }
  alGetError();
  for (int voice = 0; voice < voices; ++voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      break;  // the device has fewer sources than we asked for: fewer voices
    }
    // Every sound is heard as it is: no position, no distance fading.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0F, 0.0F, 0.0F);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0F);
    device->sources.push_back(source);
  }
  if (device->sources.empty()) {
    return nullptr;
  }
  device->attached.resize(device->sources.size());
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlOutput::~OpenAlOutput() = default;

int OpenAlOutput::VoiceCount() const {
  return static_cast<int>(device_->sources.size());
}

void OpenAlOutput::Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                         float gain) {
  device_->Bind();
  const ALuint source = device_->sources[static_cast<std::size_t>(voice)];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  device_->attached[static_cast<std::size_t>(voice)].reset();
  const ALuint buffer = clip != nullptr ? device_->BufferFor(clip) : 0;
  if (buffer == 0) {
    return;
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, gain);
  alSourcePlay(source);
  device_->attached[static_cast<std::size_t>(voice)] = clip;
}

void OpenAlOutput::SetDevicePaused(bool paused) {
  Device& out = *device_;
  if (paused == out.devicePaused) {
    return;
  }
  out.devicePaused = paused;
  if (out.pauseDevice != nullptr && out.resumeDevice != nullptr) {
    (paused ? out.pauseDevice : out.resumeDevice)(out.device);
    return;
  }
  out.Bind();
  if (paused) {
    for (const ALuint source : out.sources) {
      ALint state = AL_STOPPED;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) {
        alSourcePause(source);
        out.heldByDevicePause.push_back(source);
      }
    }
  } else {
    for (const ALuint source : out.heldByDevicePause) {
      alSourcePlay(source);
    }
    out.heldByDevicePause.clear();
  }
}

void OpenAlOutput::Pause(int voice) {
  device_->Bind();
  alSourcePause(device_->sources[static_cast<std::size_t>(voice)]);
}

void OpenAlOutput::Resume(int voice) {
  device_->Bind();
  const ALuint source = device_->sources[static_cast<std::size_t>(voice)];
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // Only a paused source goes on; one that already ran out must not start over.
  if (state == AL_PAUSED) {
    alSourcePlay(source);
  }
}

void OpenAlOutput::Stop(int voice) {
  device_->Bind();
  const ALuint source = device_->sources[static_cast<std::size_t>(voice)];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  device_->attached[static_cast<std::size_t>(voice)].reset();
}

void OpenAlOutput::SetGain(int voice, float gain) {
  device_->Bind();
  alSourcef(device_->sources[static_cast<std::size_t>(voice)], AL_GAIN, gain);
}

void OpenAlOutput::SetLoop(int voice, bool loop) {
  device_->Bind();
  alSourcei(device_->sources[static_cast<std::size_t>(voice)], AL_LOOPING,
            loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlOutput::IsSounding(int voice) const {
  device_->Bind();
  ALint state = AL_STOPPED;
  alGetSourcei(device_->sources[static_cast<std::size_t>(voice)], AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace skyhop
