// The OpenAL calls the sound device makes, each opening OpenAL on its first use: it pulls in
// the sound servers' client libraries, which a run without sound output (a headless one) never
// needs. A new OpenAL call needs its line here.
#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/ForwardOnDemand.h"
#include "engine/core/SharedLibrary.h"

namespace {

const skyhop::SharedLibrary& OpenAl() {
  static const skyhop::SharedLibrary library("libopenal.so.1", "libopenal1");
  return library;
}

}  // namespace

// Without the library no device opens, and the game plays on without sound.
SKYHOP_FORWARD(OpenAl(), ALCdevice*, alcOpenDevice, nullptr, (const ALCchar* name), (name))
SKYHOP_FORWARD(OpenAl(), ALCboolean, alcCloseDevice, ALC_FALSE, (ALCdevice * device), (device))
SKYHOP_FORWARD(OpenAl(), ALCcontext*, alcCreateContext, nullptr,
               (ALCdevice * device, const ALCint* attributes), (device, attributes))
SKYHOP_FORWARD_VOID(OpenAl(), alcDestroyContext, (ALCcontext * context), (context))
SKYHOP_FORWARD(OpenAl(), ALCcontext*, alcGetCurrentContext, nullptr, (void), ())
SKYHOP_FORWARD(OpenAl(), ALCboolean, alcMakeContextCurrent, ALC_FALSE, (ALCcontext * context),
               (context))
SKYHOP_FORWARD(OpenAl(), ALCboolean, alcIsExtensionPresent, ALC_FALSE,
               (ALCdevice * device, const ALCchar* name), (device, name))
SKYHOP_FORWARD(OpenAl(), void*, alcGetProcAddress, nullptr,
               (ALCdevice * device, const ALCchar* name), (device, name))
SKYHOP_FORWARD(OpenAl(), ALenum, alGetError, AL_INVALID_OPERATION, (void), ())
SKYHOP_FORWARD(OpenAl(), ALboolean, alIsExtensionPresent, AL_FALSE, (const ALchar* name), (name))
SKYHOP_FORWARD_VOID(OpenAl(), alGenBuffers, (ALsizei count, ALuint* buffers), (count, buffers))
SKYHOP_FORWARD_VOID(OpenAl(), alDeleteBuffers, (ALsizei count, const ALuint* buffers),
                    (count, buffers))
SKYHOP_FORWARD_VOID(OpenAl(), alBufferData,
                    (ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei rate),
                    (buffer, format, data, size, rate))
SKYHOP_FORWARD_VOID(OpenAl(), alGenSources, (ALsizei count, ALuint* sources), (count, sources))
SKYHOP_FORWARD_VOID(OpenAl(), alDeleteSources, (ALsizei count, const ALuint* sources),
                    (count, sources))
SKYHOP_FORWARD_VOID(OpenAl(), alSourcei, (ALuint source, ALenum what, ALint value),
                    (source, what, value))
SKYHOP_FORWARD_VOID(OpenAl(), alSourcef, (ALuint source, ALenum what, ALfloat value),
                    (source, what, value))
SKYHOP_FORWARD_VOID(OpenAl(), alSource3f,
                    (ALuint source, ALenum what, ALfloat x, ALfloat y, ALfloat z),
                    (source, what, x, y, z))
SKYHOP_FORWARD_VOID(OpenAl(), alGetSourcei, (ALuint source, ALenum what, ALint* value),
                    (source, what, value))
SKYHOP_FORWARD_VOID(OpenAl(), alSourcePlay, (ALuint source), (source))
SKYHOP_FORWARD_VOID(OpenAl(), alSourcePause, (ALuint source), (source))
SKYHOP_FORWARD_VOID(OpenAl(), alSourceStop, (ALuint source), (source))
SKYHOP_FORWARD_VOID(OpenAl(), alSourceQueueBuffers,
                    (ALuint source, ALsizei count, const ALuint* buffers), (source, count, buffers))
SKYHOP_FORWARD_VOID(OpenAl(), alSourceUnqueueBuffers,
                    (ALuint source, ALsizei count, ALuint* buffers), (source, count, buffers))
