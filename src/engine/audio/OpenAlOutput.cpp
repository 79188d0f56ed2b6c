#include "engine/audio/OpenAlOutput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// The browser's OpenAL offers the float formats and the device pause but ships no header naming
// them; the values and signatures are the extensions' own. It has no loopback device (what the
// tests mix through).
#define SKYHOP_NO_LOOPBACK
#define AL_FORMAT_MONO_FLOAT32 0x10010
#define AL_FORMAT_STEREO_FLOAT32 0x10011
using LPALCDEVICEPAUSESOFT = void (*)(ALCdevice*);
using LPALCDEVICERESUMESOFT = void (*)(ALCdevice*);
#endif
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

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

// One voice's stream: the clip's reader and the buffers that take turns in its queue.
struct VoiceStream {
  VoiceStream(std::shared_ptr<const AudioClip> clip, bool loop) : reader(std::move(clip), loop) {}
  AudioStream reader;
  bool ended = false;  // the reader gave its last frames
};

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
      for (const auto& [clip, ids] : buffers) {
        DeleteBuffers(ids);
      }
      for (const std::vector<ALuint>& own : streamBuffers) {
        DeleteBuffers(own);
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

  // Each buffer once: a queue names a section's buffer wherever the section plays.
  static void DeleteBuffers(std::vector<ALuint> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (const ALuint id : ids) {
      if (id != 0) {
        alDeleteBuffers(1, &id);
      }
    }
  }

  // The clip's buffers on this device in the order they play (one, unless the clip has a play
  // order, which queues each stretch's buffer where it plays), made on first use; empty when
  // the device refuses them.
  const std::vector<ALuint>& BuffersFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = buffers.find(clip); found != buffers.end()) {
      return found->second;
    }
    // Clips that are gone cannot be playing: their buffers can go too.
    for (auto entry = buffers.begin(); entry != buffers.end();) {
      if (entry->first.expired()) {
        DeleteBuffers(entry->second);
        entry = buffers.erase(entry);
      } else {
        ++entry;
      }
    }
    return buffers.emplace(clip, Upload(*clip)).first->second;
  }

  std::vector<ALuint> Upload(const AudioClip& clip) {
    if (clip.PlayOrder().empty()) {
      const ALuint buffer = UploadFrames(clip, 0, clip.FrameCount());
      return buffer != 0 ? std::vector<ALuint>{buffer} : std::vector<ALuint>{};
    }
    // Each stretch once, however often it plays.
    std::vector<std::pair<std::size_t, ALuint>> made;
    std::vector<ALuint> queue;
    for (const AudioClip::Stretch& stretch : clip.PlayOrder()) {
      auto found = std::find_if(made.begin(), made.end(), [&stretch](const auto& entry) {
        return entry.first == stretch.firstFrame;
      });
      if (found == made.end()) {
        made.emplace_back(stretch.firstFrame,
                          UploadFrames(clip, stretch.firstFrame, stretch.frames));
        found = made.end() - 1;
      }
      queue.push_back(found->second);
    }
    if (std::find(queue.begin(), queue.end(), 0U) != queue.end()) {
      for (const auto& entry : made) {
        DeleteBuffers({entry.second});
      }
      return {};
    }
    return queue;
  }

  ALuint UploadFrames(const AudioClip& clip, std::size_t firstFrame, std::size_t frames) {
    if (!clip.HasSamples() || frames == 0) {
      return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
      return 0;
    }
    const auto first = firstFrame * static_cast<std::size_t>(clip.Channels());
    const auto count = frames * static_cast<std::size_t>(clip.Channels());
    const bool filled = clip.IsFloat()
                            ? Fill(buffer, clip, clip.FloatSamples().subspan(first, count))
                            : Fill(buffer, clip, clip.Int16Samples().subspan(first, count));
    if (!filled) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    return buffer;
  }

  // Puts samples of `clip` into `buffer` in a format the device takes; false when the device
  // refuses them.
  bool Fill(ALuint buffer, const AudioClip& clip, std::span<const std::int16_t> samples) {
    const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    return Hand(buffer, clip, format, samples.data(), samples.size_bytes(), samples.size());
  }

  bool Fill(ALuint buffer, const AudioClip& clip, std::span<const float> samples) {
    const bool stereo = clip.Channels() == 2;
    if (floatFormats) {
      return Hand(buffer, clip, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                  samples.data(), samples.size_bytes(), samples.size());
    }
    std::vector<std::int16_t> converted;
    converted.reserve(samples.size());
    for (const float sample : samples) {
      converted.push_back(ToInt16(sample));
    }
    return Fill(buffer, clip, converted);
  }

  bool Hand(ALuint buffer, const AudioClip& clip, ALenum format, const void* data,
            std::size_t bytes, std::size_t samples) {
    if (bytes > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max())) {
      return false;
    }
    alGetError();
    alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
      return false;
    }
    framesUploaded += samples / static_cast<std::size_t>(clip.Channels());
    return true;
  }

  // Whether a clip is long enough to stream, and longer than the queue holds.
  [[nodiscard]] bool Streams(const AudioClip& clip) const {
    const std::size_t chunks = std::max(streaming.queuedChunks, streaming.streamsAboveChunks);
    return streaming.queuedChunks > 0 && clip.HasSamples() &&
           clip.FrameCount() > chunks * streaming.chunkFrames;
  }

  // The voice's stream buffers, made on its first stream; empty when the device refuses them.
  const std::vector<ALuint>& StreamBuffersFor(std::size_t voice) {
    std::vector<ALuint>& own = streamBuffers[voice];
    if (own.empty()) {
      own.assign(streaming.queuedChunks, 0);
      alGetError();
      alGenBuffers(static_cast<ALsizei>(own.size()), own.data());
      if (alGetError() != AL_NO_ERROR) {
        own.clear();
      }
    }
    return own;
  }

  // Fills `buffer` with the stream's next chunk, across the ends of its stretches and of the
  // loop, and queues it; false when the stream has no more to give or the device refuses it.
  bool QueueNext(ALuint source, VoiceStream& stream, ALuint buffer) {
    const AudioClip& clip = stream.reader.Clip();
    const auto channels = static_cast<std::size_t>(clip.Channels());
    std::size_t frames = 0;
    chunkInts.clear();
    chunkFloats.clear();
    while (frames < streaming.chunkFrames) {
      const std::optional<AudioClip::Stretch> piece =
          stream.reader.Next(streaming.chunkFrames - frames);
      if (!piece) {
        break;
      }
      const std::size_t first = piece->firstFrame * channels;
      const std::size_t count = piece->frames * channels;
      if (clip.IsFloat()) {
        const auto part = clip.FloatSamples().subspan(first, count);
        chunkFloats.insert(chunkFloats.end(), part.begin(), part.end());
      } else {
        const auto part = clip.Int16Samples().subspan(first, count);
        chunkInts.insert(chunkInts.end(), part.begin(), part.end());
      }
      frames += piece->frames;
    }
    const bool filled = frames > 0 && (clip.IsFloat() ? Fill(buffer, clip, chunkFloats)
                                                      : Fill(buffer, clip, chunkInts));
    if (!filled) {
      stream.ended = true;
      return false;
    }
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
  }

  // Takes back the chunks the voice has played and queues the next ones in their buffers. A
  // voice whose queue ran dry while it should be sounding (a frame longer than the queue)
  // goes on with what was just queued.
  void Feed(std::size_t voice) {
    std::optional<VoiceStream>& stream = streams[voice];
    if (!stream) {
      return;
    }
    const ALuint source = sources[voice];
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    bool queued = false;
    for (; processed > 0; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      if (!stream->ended) {
        queued = QueueNext(source, *stream, buffer) || queued;
      }
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (queued && state == AL_STOPPED) {
      alSourcePlay(source);
    }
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
  std::map<std::weak_ptr<const AudioClip>, std::vector<ALuint>, std::owner_less<>> buffers;
  Streaming streaming;
  // Per voice: the stream it plays (long clips only), and its buffers once it had one.
  std::vector<std::optional<VoiceStream>> streams;
  std::vector<std::vector<ALuint>> streamBuffers;
  std::vector<std::int16_t> chunkInts;  // a chunk on its way to a buffer
  std::vector<float> chunkFloats;
  std::size_t framesUploaded = 0;
#ifndef SKYHOP_NO_LOOPBACK
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // a loopback device's mixing
#endif
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(int voices) {
  return Open(voices, Streaming{});
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(int voices, Streaming streaming) {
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
  return MakeVoices(std::move(device), voices, streaming);
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int voices, int sampleRate,
                                                         Streaming streaming) {
#ifdef SKYHOP_NO_LOOPBACK
  (void)voices;
  (void)sampleRate;
  (void)streaming;
  return nullptr;
#else
  const auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  const auto renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (openLoopback == nullptr || renderSamples == nullptr) {
    return nullptr;
  }
  auto device = std::make_unique<Device>();
  device->device = openLoopback(nullptr);
  if (device->device == nullptr) {
    return nullptr;
  }
  const std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         sampleRate,
                                         0};
  device->context = alcCreateContext(device->device, attributes.data());
  if (device->context == nullptr || alcMakeContextCurrent(device->context) != ALC_TRUE) {
    return nullptr;
  }
  device->renderSamples = renderSamples;
  return MakeVoices(std::move(device), voices, streaming);
#endif
}

void OpenAlOutput::RenderLoopback(std::span<float> stereo) {
#ifndef SKYHOP_NO_LOOPBACK
  if (device_->renderSamples != nullptr) {
    device_->Bind();
    device_->renderSamples(device_->device, stereo.data(),
                           static_cast<ALCsizei>(stereo.size() / 2));
  }
#else
  (void)stereo;
#endif
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::MakeVoices(std::unique_ptr<Device> device, int voices,
                                                       Streaming streaming) {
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
  device->streaming = streaming;
  device->streaming.chunkFrames = std::max<std::size_t>(streaming.chunkFrames, 1);
  device->attached.resize(device->sources.size());
  device->streams.resize(device->sources.size());
  device->streamBuffers.resize(device->sources.size());
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlOutput::~OpenAlOutput() = default;

int OpenAlOutput::VoiceCount() const {
  return static_cast<int>(device_->sources.size());
}

std::size_t OpenAlOutput::FramesUploaded() const {
  return device_->framesUploaded;
}

void OpenAlOutput::Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                         float gain) {
  Device& out = *device_;
  out.Bind();
  const auto slot = static_cast<std::size_t>(voice);
  const ALuint source = out.sources[slot];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  out.attached[slot].reset();
  out.streams[slot].reset();
  if (clip == nullptr) {
    return;
  }
  if (out.Streams(*clip)) {
    StartStream(voice, clip, loop, gain);
    return;
  }
  const std::vector<ALuint>& queue = out.BuffersFor(clip);
  if (queue.empty()) {
    return;
  }
  if (queue.size() == 1) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(queue.front()));
  } else {
    // Looping a queue plays the whole queue again.
    alSourceQueueBuffers(source, static_cast<ALsizei>(queue.size()), queue.data());
  }
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, gain);
  alSourcePlay(source);
  out.attached[slot] = clip;
}

void OpenAlOutput::StartStream(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                               float gain) {
  Device& out = *device_;
  const auto slot = static_cast<std::size_t>(voice);
  const ALuint source = out.sources[slot];
  const std::vector<ALuint>& buffers = out.StreamBuffersFor(slot);
  if (buffers.empty()) {
    return;
  }
  VoiceStream& stream = out.streams[slot].emplace(clip, loop);
  for (const ALuint buffer : buffers) {
    if (!out.QueueNext(source, stream, buffer)) {
      break;
    }
  }
  // The stream loops by itself; OpenAL's own looping would replay the queue.
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSourcef(source, AL_GAIN, gain);
  alSourcePlay(source);
  out.attached[slot] = clip;
}

void OpenAlOutput::Feed() {
  device_->Bind();
  for (std::size_t voice = 0; voice < device_->sources.size(); ++voice) {
    device_->Feed(voice);
  }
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
  device_->streams[static_cast<std::size_t>(voice)].reset();
}

void OpenAlOutput::SetGain(int voice, float gain) {
  device_->Bind();
  alSourcef(device_->sources[static_cast<std::size_t>(voice)], AL_GAIN, gain);
}

void OpenAlOutput::SetLoop(int voice, bool loop) {
  if (std::optional<VoiceStream>& stream = device_->streams[static_cast<std::size_t>(voice)]) {
    stream->reader.SetLoop(loop);
    // A loop turned back on before the pass has played out goes on into the next pass.
    stream->ended = stream->ended && !loop;
    return;
  }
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
